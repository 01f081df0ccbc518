#include "engine/render/Camera.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* c : Engine::Get().GetScenes().FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::Aspect() const {
    Vec2 s = Engine::Get().GetBackend().ScreenSize();
    return s.y > 0 ? s.x / s.y : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = Engine::Get().GetBackend().ScreenSize();
    float unitsPerPixel = s.y > 0 ? 2 * orthographicSize / s.y : 0;
    Vec3 c = GetTransform().Position();
    return {c.x + (screen.x - s.x / 2) * unitsPerPixel, c.y + (screen.y - s.y / 2) * unitsPerPixel, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = Engine::Get().GetBackend().ScreenSize();
    float pixelsPerUnit = orthographicSize > 0 ? s.y / (2 * orthographicSize) : 0;
    Vec3 c = GetTransform().Position();
    return {s.x / 2 + (world.x - c.x) * pixelsPerUnit, s.y / 2 + (world.y - c.y) * pixelsPerUnit, world.z};
}

namespace {
const auto cameraType = Reflect<Camera>("Camera")
                            .Field("orthographicSize", &Camera::orthographicSize)
                            .Field("backgroundColor", &Camera::backgroundColor);
const auto spriteRendererType = Reflect<SpriteRenderer>("SpriteRenderer")
                                    .Field("sprite", &SpriteRenderer::sprite)
                                    .Field("color", &SpriteRenderer::color)
                                    .Field("sortingOrder", &SpriteRenderer::sortingOrder);
}  // namespace

}  // namespace engine
