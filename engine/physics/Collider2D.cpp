#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Only an object freed without its destroy calls gets here with a shape.
    if (shape_)
        Engine::Get().GetPhysics().RemoveCollider(*this, true);
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return shape_ && Engine::Get().GetPhysics().ColliderContains(*this, world);
}

void Collider2D::OnEnable() {
    Engine::Get().GetPhysics().AddCollider(*this);
}

void Collider2D::OnDisable() {
    Engine::Get().GetPhysics().RemoveCollider(*this, false);
}

}  // namespace engine
