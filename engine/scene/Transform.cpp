#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = owner_->Parent();
    return p ? &p->GetTransform() : nullptr;
}

namespace {

struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// One walk up the parents for all three: asking each parent for its position alone would walk the chain
// again at every floor.
WorldPose PoseOf(const Transform& t) {
    const Transform* p = t.Parent();
    if (!p)
        return {t.localPosition, t.localRotation, t.localScale};
    WorldPose w = PoseOf(*p);
    return {w.position + w.rotation.Rotate(Scale(w.scale, t.localPosition)), w.rotation * t.localRotation,
            Scale(w.scale, t.localScale)};
}

}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    WorldPose w = PoseOf(*this);
    return w.position + w.rotation.Rotate(Scale(w.scale, local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    WorldPose w = PoseOf(*this);
    Quat r = w.rotation;
    Vec3 d = Quat{-r.x, -r.y, -r.z, r.w}.Rotate(world - w.position);
    Vec3 s = w.scale;
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

Vec3 Transform::Position() const {
    return PoseOf(*this).position;
}

// Tweens set positions every frame: the parent is read here rather than through an exported call.
void Transform::SetPosition(Vec3 world) {
    SceneObject* p = owner_->Parent();
    localPosition = p ? p->GetTransform().InverseTransformPoint(world) : world;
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
