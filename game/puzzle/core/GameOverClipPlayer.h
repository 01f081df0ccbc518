#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/NativeEvent.h"

class GameAudio;

/// Plays the game-over clip on its object's GameAudio when the game-over event is raised.
class GameOverClipPlayer : public engine::Behaviour {
  public:
    std::shared_ptr<NativeEvent<>> onGameOver;
    engine::Ref<GameAudio> audio;

    void OnLoad() override;
    void OnDestroy() override;

  private:
    void PlayGameOver();
    NativeEvent<>::Handler Handler();
};
