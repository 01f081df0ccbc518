#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// The local poses of a transform and of its ancestors as last seen. A world pose follows from those alone,
/// so comparing them tells whether it may have changed for much less than working it out again.
class TransformWatch {
  public:
    /// One look over many watches in turn, as a physics step's over every body. Siblings share their
    /// ancestors, so a watch that saw the ancestors as the one before it did compares only its own pose.
    class Look {
      public:
        /// Starts the next look; every watch of the set is to be looked at in it.
        void Begin();

      private:
        friend class TransformWatch;
        uint64_t number_ = 0;
        uint64_t hierarchy_ = 0;
        /// No parent has changed since the last look began.
        bool hierarchyHeld_ = false;
        /// The parent of the last watch that saw the chain as every watch of the last look did, and whether
        /// that parent or one of its ancestors had changed.
        bool known_ = false;
        const Transform* parent_ = nullptr;
        bool parentChanged_ = false;
    };

    /// Whether t or an ancestor moved, turned, scaled or changed parents since the last call (always true at
    /// the first); remembers the chain as it is now.
    bool Changed(const Transform& t);
    /// The same, as part of a look.
    bool Changed(const Transform& t, Look& look);

    struct Local {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

  private:
    struct Comparison {
        bool self = false;
        bool ancestors = false;
    };
    Comparison Compare(const Transform& t);

    /// The transform first, then its parent and so on up to the root.
    std::vector<Local> chain_;
    /// The look that last saw the chain, 0 for a call outside a look.
    uint64_t look_ = 0;
};

}  // namespace engine
