#include "engine/physics/TransformWatch.h"

#include <cstring>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

const Transform* ParentOf(const Transform& t) {
    const SceneObject* parent = t.Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Bits, not values: a value that is not a number still counts as unchanged.
bool Same(const TransformWatch::Local& seen, const Transform& t) {
    return std::memcmp(&seen.position, &t.localPosition, sizeof seen.position) == 0 &&
           std::memcmp(&seen.rotation, &t.localRotation, sizeof seen.rotation) == 0 &&
           std::memcmp(&seen.scale, &t.localScale, sizeof seen.scale) == 0;
}

TransformWatch::Local LocalOf(const Transform& t) {
    return {t.localPosition, t.localRotation, t.localScale};
}

}  // namespace

bool TransformWatch::Changed(const Transform& t) {
    bool changed = false;
    const Transform* p = &t;
    auto seen = chain_.begin();
    for (; p && seen != chain_.end(); p = ParentOf(*p), ++seen)
        if (!Same(*seen, *p)) {
            *seen = LocalOf(*p);
            changed = true;
        }
    if (!p && seen == chain_.end())
        return changed;
    // The chain is longer or shorter than it was.
    chain_.erase(seen, chain_.end());
    for (; p; p = ParentOf(*p))
        chain_.push_back(LocalOf(*p));
    return true;
}

}  // namespace engine
