#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // Only an object freed without its destroy calls gets here with a body.
    if (body_)
        Engine::Get().GetPhysics().RemoveBody(*this, true);
}

Vec2 Rigidbody2D::Position() const {
    if (body_)
        return Engine::Get().GetPhysics().BodyPosition(*this);
    Vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (body_)
        pendingMove_ = position;
}

float Rigidbody2D::Rotation() const {
    if (body_)
        return Engine::Get().GetPhysics().BodyAngle(*this) / Deg2Rad;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::OnEnable() {
    Engine::Get().GetPhysics().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    Engine::Get().GetPhysics().RemoveBody(*this, false);
}

namespace {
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
