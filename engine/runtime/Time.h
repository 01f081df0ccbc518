#pragma once

#include <cstdint>

namespace engine {

/// Game time of the running engine.
class Time {
  public:
    /// Seconds of game time that the current frame advances.
    static float DeltaTime();
    /// Seconds of game time since the engine started.
    static double Now();
    /// Real seconds of the current frame, also while game time stands still.
    static float UnscaledDeltaTime();
    static double UnscaledNow();
    static uint64_t FrameCount();
    /// Seconds between physics steps.
    static constexpr float kFixedDeltaTime = 0.02f;
};

}  // namespace engine
