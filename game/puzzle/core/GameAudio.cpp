/*
 * Sends both clips through the single source found on the same object at load, so nothing may be
 * played before that.
 */
#include "game/puzzle/core/GameAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<GameAudio>("GameAudio")
                            .Field("matchSuccess", &GameAudio::matchSuccess)
                            .Field("gameOver", &GameAudio::gameOver)
                            .Field("audio", &GameAudio::audio)
                            .Method("PlayMatchSuccess", &GameAudio::PlayMatchSuccess)
                            .Method("PlayGameOver", &GameAudio::PlayGameOver);

}  // namespace

void GameAudio::OnLoad() {
    audio = GetComponent<engine::AudioSource>();
}

void GameAudio::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    // The clip has to be set first, because Play takes no argument and starts what the source
    // holds.
    audio->clip = clip;
    audio->Play();
}
