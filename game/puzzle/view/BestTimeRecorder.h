#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/puzzle/core/IntValue.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/core/SpriteList.h"

class Timer;

/// Keeps the player's time when a picture is completed (not when the game is ended by the shortcut) and
/// says on the result view whether it is a new best, or what the best is.
class BestTimeRecorder : public engine::Behaviour {
  public:
    std::shared_ptr<NativeEvent<>> onGameOver;
    engine::Ref<::Timer> timer;
    /// The chosen picture; its ListIndex names the picture.
    std::shared_ptr<SpriteList> picture;
    std::shared_ptr<IntValue> remainingPuzzles;
    engine::Ref<engine::Text> label;

    void OnLoad() override;
    void OnDestroy() override;
    void Record();

  private:
    NativeEvent<>::Handler Handler();
};
