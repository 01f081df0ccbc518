#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// The world-space box around a rectangle given in the transform's local units (min and max corners).
Rect WorldBounds(const Transform& transform, Vec2 localMin, Vec2 localMax);

}  // namespace engine
