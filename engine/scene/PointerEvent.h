#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// What a pointer handler is told. Screen positions are pixels from the lower left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    /// Movement since the previous event of this press.
    Vec2 delta;
    /// True for a click that ends a drag.
    bool dragging = false;
    SceneObject* pressed = nullptr;
};

}  // namespace engine
