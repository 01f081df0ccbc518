/*
 * Stays subscribed from load to destruction, so disabling the component does not silence it.
 */
#include "game/puzzle/core/GameOverClipPlayer.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/GameAudio.h"

namespace {

const auto registered = engine::Reflect<GameOverClipPlayer>("GameOverClipPlayer")
                            .Field("onGameOver", &GameOverClipPlayer::onGameOver)
                            .Field("audio", &GameOverClipPlayer::audio);

}  // namespace

// Each call builds an equal handler, so removal finds the one added at load without storing it.
NativeEvent<>::Handler GameOverClipPlayer::Handler() {
    return NativeEvent<>::Handler::Bind<&GameOverClipPlayer::PlayGameOver>(this);
}

void GameOverClipPlayer::OnLoad() {
    audio = GetComponent<GameAudio>();
    onGameOver->AddListener(Handler());
}

void GameOverClipPlayer::OnDestroy() {
    // The event is shared and can outlive this object; a handler left in it would point to a
    // destroyed component.
    onGameOver->RemoveListener(Handler());
}

void GameOverClipPlayer::PlayGameOver() {
    audio->PlayGameOver();
}
