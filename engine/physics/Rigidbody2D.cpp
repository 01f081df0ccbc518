/*
 * Gives a scene object a body in the physics world while the component is enabled. As long as
 * body_ is set, position and rotation are read from that world; without it they come from the
 * transform. A requested move is only stored here and waits for the next physics step.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // Only an object freed without its destroy calls gets here with a body.
    if (const Services* services = FindServices(); body_ && services)
        services->GetPhysics().RemoveBody(*this, true);
}

Vec2 Rigidbody2D::Position() const {
    if (body_)
        return GetServices().GetPhysics().BodyPosition(*this);
    Vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (body_)
        pendingMove_ = position;
}

// BodyAngle is in radians, so dividing by Deg2Rad turns pi/2 into 90.
float Rigidbody2D::Rotation() const {
    if (body_)
        return GetServices().GetPhysics().BodyAngle(*this) / Deg2Rad;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::OnEnable() {
    GetServices().GetPhysics().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    GetServices().GetPhysics().RemoveBody(*this, false);
}

namespace {
// The numbers must match the order of the enumerators in RigidbodyType2D.
const bool bodyTypeNames = [] {
    RegisterEnumNames(typeid(RigidbodyType2D), {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    return true;
}();
const auto rigidbody2DType = Reflect<Rigidbody2D>("Rigidbody2D")
                                 .Field("bodyType", &Rigidbody2D::bodyType)
                                 .Field("gravityScale", &Rigidbody2D::gravityScale)
                                 .Field("simulated", &Rigidbody2D::simulated);
}  // namespace

}  // namespace engine
