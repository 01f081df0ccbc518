#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/social/SocialPlatform.h"
#include "sdk/common/ServiceThread.h"
#include "sdk/games/AchievementCatalog.h"
#include "sdk/games/AchievementStore.h"
#include "sdk/games/GamesOptions.h"
#include "sdk/games/GamesTexts.h"

namespace games {

struct AchievementState {
    const AchievementDefinition* definition;
    bool unlocked;
};

/// The stand-in for the phone's game service: signs the local player in, records achievement progress in
/// its own store beside the game's settings, shows its list of achievements over the game and a toast for
/// each unlock. Completion callbacks arrive on the service's own thread (see sdk::ServiceThread). Each run
/// of the engine is a session of its own: signed out, with the store of that run's settings.
class PlayGamesPlatform final : public engine::SocialPlatform {
  public:
    static PlayGamesPlatform& Instance();
    /// Main thread: engine::Social reaches the service from now on, in a session of the engine of services.
    static PlayGamesPlatform& Activate(const engine::Services& services);

    /// Main thread, any time.
    void Configure(const GamesOptions& options);
    GamesOptions Options() const;

    /// Ends after signInDelay as the options say; a player already signed in succeeds again.
    void AuthenticateLocalUser(Completion done) override;
    bool LocalUserAuthenticated() const override;
    /// Unlocks for a signed-in player and an identifier of the account only; done(false) otherwise.
    void ReportProgress(const std::string& achievementId, double progress, Completion done) override;
    /// The list, or a sign-in prompt when no one is signed in. Main thread.
    void ShowAchievementsUI() override;

    /// Main thread: the service's toast and list speak the game's language ("thai") rather than the
    /// device's; empty goes back to the device's. A new session starts with the device's.
    void SetLanguage(std::string language);
    /// Main thread: the service's texts in that language.
    const GamesTexts& Texts(engine::SystemLanguage device) const;

    /// Main thread: the account's achievements in order, as the store of the engine of services has them.
    std::vector<AchievementState> Achievements(const engine::Services& services);
    /// Main thread.
    const AchievementCatalog& Catalog(const engine::Services& services);

  private:
    PlayGamesPlatform();
    /// Main thread: the catalogue and the store of the engine of services, which drives the service from now
    /// on.
    void OpenSession(const engine::Services& services);
    void EndSession();
    /// Main thread.
    void AnnounceUnlock(const std::string& achievementId);

    mutable std::mutex mutex_;
    GamesOptions options_;
    std::atomic<bool> authenticated_{false};
    std::shared_ptr<const AchievementCatalog> catalog_;
    std::shared_ptr<AchievementStore> store_;
    std::filesystem::path storePath_;
    std::string language_;
    sdk::ServiceThread thread_{"GameServices"};
};

}  // namespace games
