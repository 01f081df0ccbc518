#pragma once

#include "engine/scene/Component.h"

/// Keeps the top edge of a scaled object where it was: moves the object down by half its growth in height.
class PositionCorrector : public engine::Behaviour {
  public:
    /// The scale at which the object has its stored height.
    float baseScale = 1;
    /// World units.
    float baseHeight = 0;

    void CorrectPosition(float scale);
};
