/*
 * Converts between screen pixels and world units for an orthographic camera, which is in the
 * render registry while enabled. Both conversions go through ViewRect, whose width comes from
 * Aspect, so they follow the camera's position and size at the time of the call.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderRegistry.h"

#include "engine/platform/Backend.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"

namespace engine {

void Camera::OnEnable() {
    GetServices().GetRenderRegistry().Add(*this);
}

void Camera::OnDisable() {
    GetServices().GetRenderRegistry().Remove(*this);
}

Camera* Camera::Main(const Services& services) {
    return services.GetRenderRegistry().MainCamera();
}

float Camera::Aspect() const {
    if (aspect > 0)
        return aspect;
    Vec2 s = GetServices().GetBackend().ScreenSize();
    // A screen without height gives a square view instead of a division by zero.
    return s.y > 0 ? s.x / s.y : 1;
}

// The origin is the lower left corner: size 5 and aspect 0.5 at (0, 0) give x -2.5, y -5, width 5,
// height 10.
Rect Camera::ViewRect() const {
    float height = 2 * orthographicSize;
    float width = Aspect() * height;
    Vec3 c = GetTransform().Position();
    return {c.x - width / 2, c.y - height / 2, width, height};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = GetServices().GetBackend().ScreenSize();
    if (s.x <= 0 || s.y <= 0)
        return GetTransform().Position();
    Rect view = ViewRect();
    return {view.x + screen.x / s.x * view.width, view.y + screen.y / s.y * view.height, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = GetServices().GetBackend().ScreenSize();
    Rect view = ViewRect();
    // With orthographicSize 0 the view is empty and cannot be divided by.
    if (view.width <= 0 || view.height <= 0)
        return {s.x / 2, s.y / 2, world.z};
    return {(world.x - view.x) / view.width * s.x, (world.y - view.y) / view.height * s.y, world.z};
}

namespace {
const auto cameraType = Reflect<Camera>("Camera")
                            .Field("orthographicSize", &Camera::orthographicSize)
                            .Field("backgroundColor", &Camera::backgroundColor)
                            .Field("aspect", &Camera::aspect);
}  // namespace

}  // namespace engine
