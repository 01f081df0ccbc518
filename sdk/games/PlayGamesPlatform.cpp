/*
 * Connects the engine's social calls to the achievement store, the catalogue and the service's
 * thread. The main thread opens a session and posts a job; the job settles the request on the
 * service's thread and calls the completion there. An unlock then returns through the main
 * thread's queue to show the toast and refresh an open list. OpenSession has to run before store_
 * or catalog_ is used, and EndSession empties both when the engine goes away.
 */
#include "sdk/games/PlayGamesPlatform.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/social/Social.h"
#include "sdk/games/AchievementToast.h"
#include "sdk/games/AchievementsView.h"

namespace games {
PlayGamesPlatform& PlayGamesPlatform::Instance() {
    static PlayGamesPlatform platform;
    return platform;
}

PlayGamesPlatform::PlayGamesPlatform() {
    // The hook may capture this, since thread_ is a member and does not outlive the platform.
    thread_.OnAbandon([this] { EndSession(); });
}

PlayGamesPlatform& PlayGamesPlatform::Activate(const engine::Services& services) {
    PlayGamesPlatform& platform = Instance();
    // Opened before the platform becomes active, so that the first social call finds a session.
    platform.OpenSession(services);
    services.GetSocial().SetActive(&platform);
    return platform;
}

void PlayGamesPlatform::Configure(const GamesOptions& options) {
    std::lock_guard lock(mutex_);
    options_ = options;
}

GamesOptions PlayGamesPlatform::Options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void PlayGamesPlatform::OpenSession(const engine::Services& services) {
    std::filesystem::path path = AchievementStore::BesideSettings(services.GetSettings().File());
    thread_.Start(services);
    // The same path keeps the open store and catalogue. Another path replaces them, while queued
    // reports hold on to the old ones.
    if (store_ && path == storePath_)
        return;
    storePath_ = path;
    store_ = std::make_shared<AchievementStore>(path);
    catalog_ = services.GetAssets().Load<AchievementCatalog>(AchievementCatalog::kPath);
    // An empty catalogue keeps catalog_ safe to dereference; every identifier is then unknown.
    if (!catalog_)
        catalog_ = std::make_shared<const AchievementCatalog>();
}

void PlayGamesPlatform::EndSession() {
    // options_ is not reset, so the run's settings carry over to the next session.
    authenticated_ = false;
    store_.reset();
    catalog_.reset();
    storePath_.clear();
    language_.clear();
}

void PlayGamesPlatform::AuthenticateLocalUser(Completion done) {
    GamesOptions options = Options();
    if (options.signIn == SignInOutcome::Never && !authenticated_)
        return;
    // Settled when the call is made: later option changes do not affect a queued sign-in, and Fail
    // does not turn away a player already signed in.
    bool succeeds = authenticated_ || options.signIn == SignInOutcome::Ok;
    thread_.Post(options.signInDelay, [this, succeeds, done = std::move(done)] {
        // Set before the callback, so that done already sees the player signed in.
        if (succeeds)
            authenticated_ = true;
        if (done)
            done(succeeds);
    });
}

bool PlayGamesPlatform::LocalUserAuthenticated() const {
    return authenticated_;
}

void PlayGamesPlatform::ReportProgress(const std::string& achievementId, double progress, Completion done) {
    // Without an engine to drive the service the report would reach no one, as a posted job would not.
    const engine::Services* services = thread_.FindServices();
    if (!services)
        return;
    OpenSession(*services);
    // Fetched here because FindServices belongs to the main thread; the job only posts to the
    // queue.
    engine::MainThreadQueue* mainThread = &services->GetMainThread();
    thread_.Post(Options().reportDelay, [this, achievementId, progress, done = std::move(done), mainThread,
                                         store = store_, catalog = catalog_] {
        bool known = catalog->Find(achievementId) != nullptr;
        // A mistyped identifier in a chapter would otherwise go unnoticed.
        if (!known)
            engine::Log::Warning("Game services: this game has no achievement \"" + achievementId + "\"");
        // Read when the job runs, not when the report is made. With the default delays, a report
        // made 0.45 seconds after the sign-in call is due at 0.55, after the sign-in at 0.5, and
        // is accepted.
        bool accepted = authenticated_ && known;
        bool unlockedNow = accepted && store->Report(achievementId, progress);
        if (unlockedNow)
            mainThread->Post([this, achievementId] { AnnounceUnlock(achievementId); });
        if (done)
            done(accepted);
    });
}

void PlayGamesPlatform::AnnounceUnlock(const std::string& achievementId) {
    const engine::Services* services = thread_.FindServices();
    // The session may have ended between the job and this call, which leaves no catalogue.
    if (!catalog_ || !services)
        return;
    const AchievementDefinition* a = catalog_->Find(achievementId);
    if (!a)
        return;
    const GamesTexts& texts = Texts(services->GetDevice().Language());
    AchievementToast::Show(*services, texts.toast + a->title.In(texts.language), Options().toastDuration);
    AchievementsView::RefreshOpen();
}

void PlayGamesPlatform::SetLanguage(std::string language) {
    language_ = std::move(language);
}

const GamesTexts& PlayGamesPlatform::Texts(engine::SystemLanguage device) const {
    return language_.empty() ? GamesTexts::For(device) : GamesTexts::Named(language_);
}

void PlayGamesPlatform::ShowAchievementsUI() {
    const engine::Services* services = thread_.FindServices();
    if (!services)
        return;
    OpenSession(*services);
    AchievementsView::Open(*services);
}

std::vector<AchievementState> PlayGamesPlatform::Achievements(const engine::Services& services) {
    OpenSession(services);
    // Read once as a set, which spares a query for each achievement.
    std::set<std::string> unlocked = store_->Unlocked();
    std::vector<AchievementState> states;
    // The states point into catalog_ and must not be kept beyond the session. Stored identifiers
    // that the catalogue lacks do not appear.
    for (const AchievementDefinition& a : catalog_->achievements)
        states.push_back({&a, unlocked.count(a.id) > 0});
    return states;
}

const AchievementCatalog& PlayGamesPlatform::Catalog(const engine::Services& services) {
    OpenSession(services);
    return *catalog_;
}

}  // namespace games
