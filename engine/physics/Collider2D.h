#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The world's record of one collider's shape; opaque outside the physics.
struct PhysicsShape;

/// A collider's outline in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vec2 center;
    /// Width and height of a box.
    Vec2 size;
    /// Radius of a circle.
    float radius = 0;

    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

/// A 2D shape that takes part in contacts and point queries while it is enabled on an active object. It
/// moves with the Rigidbody2D on its object or nearest ancestor, else it is static. Disabling or destroying
/// it ends its overlaps at once, with the exit calls. The object's scale scales the shape; changes to the
/// fields apply at the next physics step.
///
/// Trigger calls (OnTriggerEnter2D, OnTriggerExit2D) go to every behaviour on the object of each of the two
/// colliders of an overlap in which at least one is a trigger, disabled behaviours included; each side is
/// told about the other.
class Collider2D : public Behaviour {
  public:
    /// A trigger reports overlaps and blocks nothing.
    bool isTrigger = false;
    /// Centre of the shape in the object's local units.
    Vec2 offset;

    ~Collider2D() override;

    /// Whether the shape contains a world point; false while the collider takes no part in physics.
    bool OverlapPoint(Vec2 world) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2D;
    virtual ColliderShape LocalShape() const = 0;

    PhysicsShape* shape_ = nullptr;
};

}  // namespace engine
