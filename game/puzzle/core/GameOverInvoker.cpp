/*
 * Checks the space key on every update and raises the event without touching the piece count,
 * which can still be above zero when the handlers run.
 */
#include "game/puzzle/core/GameOverInvoker.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"

namespace {

const auto registered =
    engine::Reflect<GameOverInvoker>("GameOverInvoker").Field("onGameOver", &GameOverInvoker::onGameOver);

}  // namespace

void GameOverInvoker::OnUpdate() {
    if (GetServices().GetInput().GetKeyDown(engine::Key::Space))
        onGameOver->Invoke();
}
