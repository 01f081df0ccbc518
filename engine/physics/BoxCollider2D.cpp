/*
 * Supplies a box collider's outline from its current fields and registers those fields by name for
 * reflection.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Physics2D compares this with the last outline to notice edits; width 1 at scale 4 becomes
// half-width 2.
ColliderShape BoxCollider2D::LocalShape() const {
    return {.kind = ColliderShape::Kind::Box, .center = offset, .size = size};
}

namespace {
const auto boxCollider2DType = Reflect<BoxCollider2D>("BoxCollider2D")
                                   .Field("isTrigger", &BoxCollider2D::isTrigger)
                                   .Field("offset", &BoxCollider2D::offset)
                                   .Field("size", &BoxCollider2D::size);
}  // namespace

}  // namespace engine
