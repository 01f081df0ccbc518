#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// The local poses of a transform and of its ancestors as last seen. A world pose follows from those alone,
/// so comparing them tells whether it may have changed for much less than working it out again.
class TransformWatch {
  public:
    /// Whether t or an ancestor moved, turned, scaled or changed parents since the last call (always true at
    /// the first); remembers the chain as it is now.
    bool Changed(const Transform& t);

    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

  private:
    /// The transform first, then its parent and so on up to the root.
    std::vector<Local> chain_;
};

}  // namespace engine
