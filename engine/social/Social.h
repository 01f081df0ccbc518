#pragma once

#include <atomic>

#include "engine/social/SocialPlatform.h"

namespace engine {

/// Where the game reaches the social platform, one per engine. Until an SDK activates itself, the platform
/// is a local one that signs no one in, reports every operation as failed at once and shows nothing.
class Social {
  public:
    SocialPlatform& Active() const;
    /// Not owned; it must outlive its activation. Null goes back to the local platform.
    void SetActive(SocialPlatform* platform);

  private:
    // A service's own thread may ask for the platform.
    std::atomic<SocialPlatform*> active_{nullptr};
};

}  // namespace engine
