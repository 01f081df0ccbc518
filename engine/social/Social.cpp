#include "engine/social/Social.h"

#include <atomic>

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

LocalPlatform local;
std::atomic<SocialPlatform*> active{nullptr};

}  // namespace

SocialPlatform& Social::Active() {
    SocialPlatform* platform = active.load();
    return platform ? *platform : local;
}

void Social::SetActive(SocialPlatform* platform) {
    active.store(platform);
}

}  // namespace engine
