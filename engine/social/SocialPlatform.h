#pragma once

#include <functional>
#include <string>

namespace engine {

/// The phone's social platform: the local player's sign-in and the game's achievements, served by the
/// game-services SDK that activated itself (see Social). Callbacks may arrive on the SDK's own thread.
class SocialPlatform {
  public:
    /// Called once when the operation ends; true on success.
    using Completion = std::function<void(bool success)>;

    virtual ~SocialPlatform() = default;

    /// Asks the local player to sign in.
    virtual void AuthenticateLocalUser(Completion done) = 0;
    virtual bool LocalUserAuthenticated() const = 0;
    /// progress: percent, 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress, Completion done) = 0;
    /// The platform's own list of achievements, over the game.
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace engine
