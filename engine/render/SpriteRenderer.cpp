/*
 * Registers enabled sprite renderers for drawing and works out the box their picture covers. The
 * box is built in local units around the pivot, mirrored if flipped, and then passed to
 * WorldBounds. The reflection data at the end ties field names to members.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Services.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    GetServices().GetRenderRegistry().Add(*this);
}

void SpriteRenderer::OnDisable() {
    GetServices().GetRenderRegistry().Remove(*this);
}

Vec2 SpriteRenderer::DrawSize() const {
    if (drawMode == SpriteDrawMode::Sliced)
        return size;
    return sprite ? sprite->Size() : Vec2{};
}

Rect SpriteRenderer::Bounds() const {
    Vec2 s = DrawSize();
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // The pivot sits at the local origin. A 4x2 picture with pivot (0.25, 0.5) spans -1..3 across
    // and -1..1 up.
    Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    Vec2 max{(1 - pivot.x) * s.x, (1 - pivot.y) * s.y};
    // Flipping mirrors the picture around its pivot.
    if (flipX)
        min.x = -std::exchange(max.x, -min.x);
    // The exchange stores the negated old minimum in max and returns the old maximum, so no
    // temporary is needed and min stays below max: -1..3 becomes -3..1.
    if (flipY)
        min.y = -std::exchange(max.y, -min.y);
    return WorldBounds(GetTransform(), min, max);
}

namespace {
// The numbers must match the enumerator values. Defined above the type's registration, so the
// names are registered first.
const bool drawModeNames = [] {
    RegisterEnumNames(typeid(SpriteDrawMode), {{"Simple", 0}, {"Sliced", 1}});
    return true;
}();
const auto spriteRendererType = Reflect<SpriteRenderer>("SpriteRenderer")
                                    .Field("sprite", &SpriteRenderer::sprite)
                                    .Field("color", &SpriteRenderer::color)
                                    .Field("sortingOrder", &SpriteRenderer::sortingOrder)
                                    .Field("flipX", &SpriteRenderer::flipX)
                                    .Field("flipY", &SpriteRenderer::flipY)
                                    .Field("drawMode", &SpriteRenderer::drawMode)
                                    .Field("size", &SpriteRenderer::size)
                                    .Field("castShadows", &SpriteRenderer::castShadows);
}  // namespace

}  // namespace engine
