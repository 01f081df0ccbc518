/*
 * Registers enabled renderers for drawing, hands out their materials and measures them. Materials
 * start out shared and are cloned lazily, on the first GetMaterial call for a slot. Sizes come
 * from the textures alone, and Bounds turns them into a world box.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Services.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldBounds.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Renderer::OnEnable() {
    GetServices().GetRenderRegistry().Add(*this);
}

void Renderer::OnDisable() {
    GetServices().GetRenderRegistry().Remove(*this);
}

Material* Renderer::GetMaterial(size_t index) {
    if (index >= materials.size() || !materials[index])
        return nullptr;
    // Copies are recognised by identity, so a shared material put into the list later is still copied.
    auto own = std::find(own_.begin(), own_.end(), materials[index]);
    // With one asset in slots 0 and 1, each slot gets its own clone. Holding the clones in own_
    // also keeps their addresses from being reused, which the identity test depends on.
    if (own == own_.end()) {
        materials[index] = materials[index]->Clone();
        own_.push_back(materials[index]);
    }
    return materials[index].get();
}

const Material* Renderer::SharedMaterial(size_t index) const {
    return index < materials.size() ? materials[index].get() : nullptr;
}

Vec2 Renderer::DrawSize() const {
    Vec2 size;
    for (const auto& m : materials) {
        if (!m || !m->texture)
            continue;
        Vec2 s = m->texture->Size();
        // Width and height grow separately: textures of 2x1 and 1x3 give 2x3. Without textures the
        // size stays zero.
        size = {std::max(size.x, s.x), std::max(size.y, s.y)};
    }
    return size;
}

Rect Renderer::Bounds() const {
    Vec2 half = DrawSize() * 0.5f;
    return WorldBounds(GetTransform(), {-half.x, -half.y}, half);
}

namespace {
const auto rendererType = Reflect<Renderer>("Renderer")
                              .Field("materials", &Renderer::materials)
                              .Field("sortingOrder", &Renderer::sortingOrder);
}  // namespace

}  // namespace engine
