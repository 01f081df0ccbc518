#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/puzzle/core/NativeEvent.h"

/// Counts whole seconds of game time from the game scene's first frame until game over.
class Timer : public engine::Behaviour {
  public:
    std::shared_ptr<NativeEvent<>> onGameOver;
    /// The counting routine, so that it can be stopped.
    engine::RoutineHandle routine;
    /// Whole seconds counted; never reset.
    int elapsedSeconds = 0;
    /// Raised with the new count after every counted second.
    engine::Event<int> OnTimeChanged;

    void OnStart() override;
    /// Stopping is final: nothing starts the count again.
    void OnDisable() override;

    /// The count and its display stay at their last values.
    void StopTimer();

  private:
    engine::Routine MeasureTime();
    NativeEvent<>::Handler StopHandler();
};
