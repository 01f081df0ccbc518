#pragma once

#include "engine/scene/Routine.h"

/// Shared wait objects for the puzzle's routines: one per distinct duration, made on first use and kept.
class Yielder {
  public:
    /// The same object for the same number of seconds (exact key match).
    static engine::WaitForSeconds& WaitForSeconds(float seconds);
    static engine::WaitForEndOfFrame& EndOfFrame();
    static engine::WaitForFixedUpdate& FixedUpdate();
};
