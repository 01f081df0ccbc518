#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

/// 2D physics on Box2D: bodies, colliders, trigger events and point queries. Gravity is (0, -9.81) world
/// units per second squared.
class Physics2D {
  public:
    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    /// One step of dt seconds: bodies catch up with transforms that code moved, pending moves apply, the
    /// world steps, bodies that physics moved write back to their transforms, and then the trigger enter and
    /// exit calls are made in the order the overlaps began or ended.
    void Step(float dt);
    /// Fills found (cleared first, its capacity kept) with the enabled colliders on active objects that
    /// contain a world point, in the order they were enabled; returns how many.
    size_t OverlapPointAll(Vec2 world, std::vector<Collider2D*>& found) const;

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;

    void AddBody(Rigidbody2D& body);
    /// quiet: nobody is told of the overlaps that end (the body is being torn down).
    void RemoveBody(Rigidbody2D& body, bool quiet);
    Vec2 BodyPosition(const Rigidbody2D& body) const;
    /// Radians.
    float BodyAngle(const Rigidbody2D& body) const;
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider, bool quiet);
    bool ColliderContains(const Collider2D& collider, Vec2 world) const;

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
