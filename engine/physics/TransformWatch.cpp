#include "engine/physics/TransformWatch.h"

#include "engine/scene/Transform.h"

namespace engine {

bool TransformWatch::Changed(const Transform& t) {
    bool changed = false;
    size_t depth = 0;
    for (const Transform* p = &t; p; p = p->Parent(), ++depth) {
        Local now{p->localPosition, p->localRotation, p->localScale};
        if (depth == chain_.size()) {
            chain_.push_back(now);
            changed = true;
        } else if (!(chain_[depth] == now)) {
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
