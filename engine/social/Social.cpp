/*
 * Hands out the activated platform or, while there is none, one shared local platform whose
 * completions run before the call returns.
 */
#include "engine/social/Social.h"

namespace engine {
namespace {

class LocalPlatform final : public SocialPlatform {
  public:
    void AuthenticateLocalUser(Completion done) override {
        if (done)
            done(false);
    }
    bool LocalUserAuthenticated() const override { return false; }
    void ReportProgress(const std::string&, double, Completion done) override {
        if (done)
            done(false);
    }
    void ShowAchievementsUI() override {}
};

// Holds no state: one serves every engine.
LocalPlatform local;

}  // namespace

SocialPlatform& Social::Active() const {
    // Loaded once, so a SetActive on another thread cannot put a null between the test and the
    // use.
    SocialPlatform* platform = active_.load();
    return platform ? *platform : local;
}

void Social::SetActive(SocialPlatform* platform) {
    active_.store(platform);
}

}  // namespace engine
