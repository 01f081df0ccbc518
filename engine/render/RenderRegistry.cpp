/*
 * Keeps three lists of plain, non-owning pointers and sorts a list only when it is read. Adding
 * appends and marks the list dirty; reading goes through Sort, which returns at once if nothing
 * was added and the hierarchy version still matches the one stored at the last sort. Sorting
 * dereferences the entries, so a component has to be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Relies on one pointer being set: without a sprite the renderer is dereferenced unchecked.
const Behaviour& BehaviourOf(const RenderRegistry::Drawable& d) {
    return d.sprite ? static_cast<const Behaviour&>(*d.sprite) : static_cast<const Behaviour&>(*d.renderer);
}
const Behaviour& BehaviourOf(const Behaviour* b) {
    return *b;
}

/// Components of one object keep their order on it.
size_t IndexOnObject(const Behaviour& b) {
    const auto& all = b.Owner().Components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &b)
            return i;
    return all.size();
}

}  // namespace

template <class T, class Key>
void RenderRegistry::Sort(List<T>& list, Key behaviour) {
    // A hierarchy change can reorder a list to which nothing was added, so the dirty flag alone
    // would miss it.
    uint64_t version = SceneObject::HierarchyVersion();
    if (!list.dirty && list.sortedAt == version)
        return;
    list.dirty = false;
    list.sortedAt = version;
    // A plain sort takes no buffer; the order is total, so it is as stable as a stable one.
    std::sort(list.items.begin(), list.items.end(), [&](const T& x, const T& y) {
        const Behaviour& a = behaviour(x);
        const Behaviour& b = behaviour(y);
        if (&a.Owner() == &b.Owner())
            return IndexOnObject(a) < IndexOnObject(b);
        // The arguments are swapped on purpose: x sorts first when y's owner is the later one.
        return scenes_.IsLaterInHierarchy(b.Owner(), a.Owner());
    });
}

void RenderRegistry::Add(Camera& camera) {
    cameras_.items.push_back(&camera);
    cameras_.dirty = true;
}
void RenderRegistry::Remove(Camera& camera) {
    // Erasing keeps the order of what remains, so the list needs no new sort. A camera that is not
    // listed is ignored.
    std::erase_if(cameras_.items, [&](Camera* c) { return c == &camera; });
}
void RenderRegistry::Add(Light& light) {
    lights_.items.push_back(&light);
    lights_.dirty = true;
}
void RenderRegistry::Remove(Light& light) {
    std::erase_if(lights_.items, [&](Light* l) { return l == &light; });
}
void RenderRegistry::Add(SpriteRenderer& sprite) {
    drawables_.items.push_back({.sprite = &sprite});
    drawables_.dirty = true;
}
void RenderRegistry::Remove(SpriteRenderer& sprite) {
    std::erase_if(drawables_.items, [&](const Drawable& d) { return d.sprite == &sprite; });
}
void RenderRegistry::Add(Renderer& renderer) {
    drawables_.items.push_back({.renderer = &renderer});
    drawables_.dirty = true;
}
void RenderRegistry::Remove(Renderer& renderer) {
    std::erase_if(drawables_.items, [&](const Drawable& d) { return d.renderer == &renderer; });
}

Camera* RenderRegistry::MainCamera() {
    Sort(cameras_, [](Camera* c) -> const Behaviour& { return BehaviourOf(c); });
    return cameras_.items.empty() ? nullptr : cameras_.items.front();
}

const Light* RenderRegistry::MainLight() {
    Sort(lights_, [](Light* l) -> const Behaviour& { return BehaviourOf(l); });
    return lights_.items.empty() ? nullptr : lights_.items.front();
}

// The reference is to the live list: enabling or disabling a renderer while iterating over it
// invalidates the iteration.
const std::vector<RenderRegistry::Drawable>& RenderRegistry::Drawables() {
    Sort(drawables_, [](const Drawable& d) -> const Behaviour& { return BehaviourOf(d); });
    return drawables_.items;
}

}  // namespace engine
