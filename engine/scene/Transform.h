/*
 * Holds a place relative to the parent and works out world values by walking up the owner's
 * parents at each call. Nothing is cached, so moving a parent needs no update below it. World
 * setters convert back and store only local values.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// Place of a scene object; world values are derived from the parent chain on demand.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    SceneObject& Owner() const { return *owner_; }
    Transform* Parent() const;

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    /// Degrees.
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { localRotation = Quat::Euler(degrees); }
    // Multiplies scales axis by axis and ignores rotation: 2 under a parent of 3 gives 6.
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    // An axis with a world scale of 0 gives 0, as it cannot be divided out.
    Vec3 InverseTransformPoint(Vec3 world) const;

  private:
    // Not owned; the object holds this transform as a member.
    SceneObject* owner_;
};

}  // namespace engine
