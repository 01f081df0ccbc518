#pragma once

namespace engine {

/// 2D physics on Box2D: bodies, colliders, trigger events and point queries.
class Physics2D {
public:
    Physics2D();
    ~Physics2D();
    /// One fixed step of seconds; trigger events are sent after it.
    void Step(float dt);
};

}  // namespace engine
