#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Services.h"

namespace engine {

Collider2D::~Collider2D() {
    // Only an object freed without its destroy calls gets here with a shape.
    if (const Services* services = FindServices(); shape_ && services)
        services->GetPhysics().RemoveCollider(*this, true);
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    return shape_ && GetServices().GetPhysics().ColliderContains(*this, world);
}

void Collider2D::OnEnable() {
    GetServices().GetPhysics().AddCollider(*this);
}

void Collider2D::OnDisable() {
    GetServices().GetPhysics().RemoveCollider(*this, false);
}

}  // namespace engine
