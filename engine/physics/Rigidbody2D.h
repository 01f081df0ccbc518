#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The world's record of one body; opaque outside the physics.
struct PhysicsBody;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A 2D physics body for its object; colliders on the object and below it move with it. It follows the
/// transform when code moves that, and writes its position and z rotation back when physics moves it.
/// Changes to the fields apply at the next physics step.
class Rigidbody2D : public Behaviour {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Multiplies the world's gravity for this body.
    float gravityScale = 1;
    /// Off: the body and its colliders take no part in contacts or point queries.
    bool simulated = true;

    ~Rigidbody2D() override;

    /// World position of the body; a transform that code moves takes the body along at the next physics step.
    Vec2 Position() const;
    /// Puts the body at a world position at the next physics step; the last call before the step counts.
    /// Ignored while the body takes no part in physics (disabled, or on an inactive object).
    void MovePosition(Vec2 position);
    /// Degrees, counter-clockwise.
    float Rotation() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2D;
    PhysicsBody* body_ = nullptr;
    std::optional<Vec2> pendingMove_;
};

}  // namespace engine
