#include "game/puzzle/core/GameOverInvoker.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered =
    engine::Reflect<GameOverInvoker>("GameOverInvoker").Field("onGameOver", &GameOverInvoker::onGameOver);

}  // namespace

void GameOverInvoker::OnUpdate() {
    if (engine::Engine::Get().GetInput().GetKeyDown(engine::Key::Space))
        onGameOver->Invoke();
}
