#pragma once

#include "engine/social/SocialPlatform.h"

namespace engine {

/// Where the game reaches the social platform. Until an SDK activates itself, the platform is a local one
/// that signs no one in, reports every operation as failed at once and shows nothing.
class Social {
  public:
    static SocialPlatform& Active();
    /// Not owned; it must outlive its activation. Null goes back to the local platform.
    static void SetActive(SocialPlatform* platform);
};

}  // namespace engine
