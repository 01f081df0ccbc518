#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

/// 2D physics on Box2D: bodies, colliders, trigger events and point queries.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    /// One fixed step of seconds; trigger events are sent after it.
    void Step(float dt);
    /// The enabled colliders on active objects that contain a world point.
    std::vector<Collider2D*> OverlapPointAll(Vec2 world) const;
};

}  // namespace engine
