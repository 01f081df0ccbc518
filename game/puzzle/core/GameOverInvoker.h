#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/puzzle/core/NativeEvent.h"

/// The space key raises game over at once, whatever is left on the board.
class GameOverInvoker : public engine::Behaviour {
  public:
    std::shared_ptr<NativeEvent<>> onGameOver;

    void OnUpdate() override;
};
