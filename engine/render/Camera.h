#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Services;

/// An orthographic camera looking down -z at its object's position.
class Camera : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    /// View width over height; 0 follows the screen. Read Aspect() for the value in use.
    float aspect = 0;

    /// The first enabled camera on an active object, or null.
    /// The first enabled camera in hierarchy order, or null.
    static Camera* Main(const Services& services);
    /// View width over height: aspect when set, else the screen's.
    float Aspect() const;
    /// The visible area in world units, centred on the camera.
    Rect ViewRect() const;
    /// Screen pixels (from the lower left) to world; z of the result is z of the input.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
