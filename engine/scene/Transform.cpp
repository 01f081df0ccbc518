#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation().Rotate(Scale(LossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Quat r = Rotation();
    Vec3 d = Quat{-r.x, -r.y, -r.z, r.w}.Rotate(world - Position());
    Vec3 s = LossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const {
    Transform* p = Parent();
    return p ? p->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat world) {
    Transform* p = Parent();
    if (!p) {
        localRotation = world;
        return;
    }
    Quat r = p->Rotation();
    localRotation = Quat{-r.x, -r.y, -r.z, r.w} * world;
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    return p ? Scale(p->LossyScale(), localScale) : localScale;
}

}  // namespace engine
