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

void TransformWatch::Look::Begin() {
    uint64_t hierarchy = SceneObject::HierarchyVersion();
    hierarchyHeld_ = number_ > 0 && hierarchy == hierarchy_;
    hierarchy_ = hierarchy;
    ++number_;
    known_ = false;
}

bool TransformWatch::Changed(const Transform& t) {
    look_ = 0;
    Comparison c = Compare(t);
    return c.self || c.ancestors;
}

bool TransformWatch::Changed(const Transform& t, Look& look) {
    // Every watch that the last look saw holds the ancestors as they were then, so one comparison of them
    // serves all the watches below the same parent.
    bool seenLastLook = look.hierarchyHeld_ && look_ + 1 == look.number_;
    look_ = look.number_;
    const Transform* parent = ParentOf(t);
    if (seenLastLook && look.known_ && look.parent_ == parent && !look.parentChanged_) {
        if (Same(chain_.front(), t))
            return false;
        chain_.front() = LocalOf(t);
        return true;
    }
    Comparison c = Compare(t);
    if (seenLastLook) {
        look.known_ = true;
        look.parent_ = parent;
        look.parentChanged_ = c.ancestors;
    }
    return c.self || c.ancestors;
}

TransformWatch::Comparison TransformWatch::Compare(const Transform& t) {
    Comparison c;
    const Transform* p = &t;
    auto seen = chain_.begin();
    for (; p && seen != chain_.end(); p = ParentOf(*p), ++seen)
        if (!Same(*seen, *p)) {
            *seen = LocalOf(*p);
            (seen == chain_.begin() ? c.self : c.ancestors) = true;
        }
    if (!p && seen == chain_.end())
        return c;
    // The chain is longer or shorter than it was.
    chain_.erase(seen, chain_.end());
    for (; p; p = ParentOf(*p))
        chain_.push_back(LocalOf(*p));
    c.self = c.ancestors = true;
    return c;
}

}  // namespace engine
