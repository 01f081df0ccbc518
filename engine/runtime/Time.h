#pragma once

namespace engine {

/// The frame loop's fixed step. The clock itself is the engine's (Services::GetClock()).
struct Time {
    /// Seconds between physics steps.
    static constexpr float kFixedDeltaTime = 0.02f;
};

}  // namespace engine
