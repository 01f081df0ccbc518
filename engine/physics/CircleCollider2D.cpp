/*
 * Describes a circle collider's outline to the physics from its current fields, which it also
 * registers by name for reflection.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The radius is left unscaled; at scale (2, 3) Physics2D turns 0.5 into 1.5.
ColliderShape CircleCollider2D::LocalShape() const {
    return {.kind = ColliderShape::Kind::Circle, .center = offset, .radius = radius};
}

namespace {
const auto circleCollider2DType = Reflect<CircleCollider2D>("CircleCollider2D")
                                      .Field("isTrigger", &CircleCollider2D::isTrigger)
                                      .Field("offset", &CircleCollider2D::offset)
                                      .Field("radius", &CircleCollider2D::radius);
}  // namespace

}  // namespace engine
