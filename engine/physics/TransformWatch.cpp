#include "engine/physics/TransformWatch.h"

#include <cstring>

#include "engine/scene/Transform.h"

namespace engine {

static_assert(sizeof(TransformWatch::Local) == 10 * sizeof(float), "compared as bytes: no padding");

bool TransformWatch::Changed(const Transform& t) {
    bool changed = false;
    size_t depth = 0;
    for (const Transform* p = &t; p; p = p->Parent(), ++depth) {
        Local now{p->localPosition, p->localRotation, p->localScale};
        if (depth == chain_.size()) {
            chain_.push_back(now);
            changed = true;
        } else if (std::memcmp(&chain_[depth], &now, sizeof now) != 0) {
            // Bits, not values: a value that is not a number still counts as unchanged.
            chain_[depth] = now;
            changed = true;
        }
    }
    if (depth != chain_.size()) {
        chain_.resize(depth);
        changed = true;
    }
    return changed;
}

}  // namespace engine
