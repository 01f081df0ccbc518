#pragma once

#include <memory>

#include "engine/audio/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// Plays the board's clips on the one sound source of its object: starting a clip stops the one playing.
class GameAudio : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> matchSuccess;
    std::shared_ptr<engine::AudioClip> gameOver;
    engine::Ref<engine::AudioSource> audio;

    void OnLoad() override;
    void PlayMatchSuccess() { PlayClip(matchSuccess); }
    void PlayGameOver() { PlayClip(gameOver); }

  private:
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
};
