/*
 * Checks when the game activates its achievement service, when it signs in and when the
 * achievement list may open. The static isLogged flag ties scenes together: a starting scene looks
 * at it to decide whether to activate and sign in. GameRun resets that flag and the service
 * singleton, since both outlive an engine, and then loads scenes and steps time. Several tests put
 * a Spy in as the active platform; whether it is still active afterwards shows if a scene
 * activated the service again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/social/Social.h"
#include "engine/ui/Text.h"
#include "game/services/PlayGamesManager.h"
#include "sdk/games/PlayGamesPlatform.h"
#include "support/TestEngine.h"

using games::SignInOutcome;
using testing_support::TestEngine;

namespace {

/// Counts what reaches the social platform once it stands in for the service.
struct Spy final : engine::SocialPlatform {
    int signIns = 0;
    // Drops the completion, so a sign-in that reaches the spy is counted but does not end.
    void AuthenticateLocalUser(Completion) override { ++signIns; }
    bool LocalUserAuthenticated() const override { return false; }
    void ReportProgress(const std::string&, double, Completion) override {}
    void ShowAchievementsUI() override {}
};

const char* kScene = R"({"objects": [{"name": "PlayGames", "components": [
    {"type": "PlayGamesManager", "isGooglePlay": true}]}]})";
// Leaves out the descriptions and the Portuguese title; the toasts under test use just the three
// titles given here.
const char* kCatalog = R"({"type": "AchievementCatalog", "achievements": [
    {"id": "AbcdefghijklmnopQR", "name": "achievement_first",
     "title": {"english": "First", "spanish": "Primero", "thai": "แรก"}}]})";
const char* kOtherStore = R"({"objects": [{"name": "PlayGames", "components": [
    {"type": "PlayGamesManager", "isGooglePlay": false}]}]})";

struct GameRun {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["A", "B", "Other"]})"},
                                   {"scenes/A.json", kScene},
                                   {"scenes/B.json", kScene},
                                   {"scenes/Other.json", kOtherStore},
                                   {"Resources/GameServices/achievements.json", kCatalog}}};

    explicit GameRun(SignInOutcome outcome = SignInOutcome::Ok) {
        // A flag left up by an earlier test would make the first scene skip the sign-in.
        PlayGamesManager::isLogged = false;
        // The half-second delay leaves a gap after Load, which steps two frames, in which the
        // sign-in is still running.
        games::PlayGamesPlatform::Instance().Configure({.signIn = outcome, .signInDelay = 0.5f});
    }
    void Load(const std::string& scene) {
        e->GetScenes().LoadScene(scene);
        e.Frames(2);
    }
    void Seconds(float s) { e.Frames(static_cast<int>(std::lround(s * 60))); }
    PlayGamesManager& Manager() {
        return *e->GetScenes().Find("PlayGames")->GetComponent<PlayGamesManager>();
    }
    bool ListShown() { return e->GetScenes().Find("Achievements") != nullptr; }
};

}  // namespace

TEST(PlayGamesManager, TheFirstSceneActivatesTheServiceAndAnyEndOfTheSignInSetsTheFlag) {
    // The flag means that the attempt has ended, not that it succeeded: a failed sign-in raises it
    // too.
    for (SignInOutcome outcome : {SignInOutcome::Ok, SignInOutcome::Fail}) {
        GameRun r(outcome);
        r.Load("A");
        EXPECT_EQ(&r.e->GetSocial().Active(), &games::PlayGamesPlatform::Instance());
        EXPECT_FALSE(PlayGamesManager::isLogged);
        r.Seconds(1);
        EXPECT_TRUE(PlayGamesManager::isLogged);
    }
}

TEST(PlayGamesManager, ASignInThatNeverEndsLeavesTheFlagDown) {
    GameRun r(SignInOutcome::Never);
    r.Load("A");
    r.Seconds(30);
    EXPECT_FALSE(PlayGamesManager::isLogged);
}

TEST(PlayGamesManager, ALaterSceneNeitherActivatesTheServiceNorSignsInAgain) {
    GameRun r;
    r.Load("A");
    r.Seconds(1);
    // Installed after the flag has gone up. If scene B activated the service, it would replace the
    // spy; if it merely signed in, the spy would count it.
    Spy spy;
    r.e->GetSocial().SetActive(&spy);
    r.Load("B");
    EXPECT_EQ(&r.e->GetSocial().Active(), &spy);
    EXPECT_EQ(spy.signIns, 0);
}

TEST(PlayGamesManager, ASceneThatStartsWhileTheFirstAttemptRunsStartsAnother) {
    GameRun r(SignInOutcome::Never);
    r.Load("A");
    Spy spy;
    r.e->GetSocial().SetActive(&spy);
    r.Load("B");
    // The flag is still down because the first attempt has not ended, so scene B activates the
    // service again and displaces the spy.
    EXPECT_EQ(&r.e->GetSocial().Active(), &games::PlayGamesPlatform::Instance());
    EXPECT_FALSE(PlayGamesManager::isLogged);
}

TEST(PlayGamesManager, ShowingBeforeTheSignInEndedSignsInAndShowsNothingThenTheListOpens) {
    GameRun r(SignInOutcome::Never);
    r.Load("A");
    // The attempt from scene A never ends, so the sign-in that does end must be the one started by
    // ShowAchievements below.
    games::PlayGamesPlatform::Instance().Configure({.signIn = SignInOutcome::Ok, .signInDelay = 0.5f});
    r.Manager().ShowAchievements();
    r.e.Frames(1);
    EXPECT_FALSE(r.ListShown());
    r.Seconds(1);
    EXPECT_TRUE(PlayGamesManager::isLogged);
    // The request is not remembered: the end of the sign-in raises the flag but opens nothing, and
    // the list needs a second call.
    EXPECT_FALSE(r.ListShown());
    r.Manager().ShowAchievements();
    r.e.Frames(1);
    EXPECT_TRUE(r.ListShown());
}

TEST(PlayGamesManager, ABuildWithoutTheServiceLowersTheFlagAndTheNextSceneSignsInAgain) {
    GameRun r;
    r.Load("A");
    r.Seconds(1);
    // This scene has isGooglePlay false, and starting it lowers the flag that the earlier sign-in
    // raised.
    r.Load("Other");
    EXPECT_FALSE(PlayGamesManager::isLogged);
    Spy spy;
    r.e->GetSocial().SetActive(&spy);
    r.Load("B");
    // With the flag lowered, scene B behaves like a first scene: it replaces the spy and signs in
    // afresh.
    EXPECT_EQ(&r.e->GetSocial().Active(), &games::PlayGamesPlatform::Instance());
    r.Seconds(1);
    EXPECT_TRUE(PlayGamesManager::isLogged);
}

TEST(PlayGamesManager, TheServiceToastsInTheGamesLanguageOrTheDevicesBeforeOneIsChosen) {
    struct Case {
        const char* stored;
        engine::SystemLanguage device;
        const char* toast;
    };
    // The stored language wins over the device: english on a Spanish device gives the English
    // toast. The null entry stores nothing, so the device language decides.
    for (const Case& c : {Case{"thai", engine::SystemLanguage::English, "ปลดล็อกความสำเร็จ: แรก"},
                          Case{"english", engine::SystemLanguage::Spanish, "Achievement unlocked: First"},
                          Case{nullptr, engine::SystemLanguage::Spanish, "Logro desbloqueado: Primero"}}) {
        GameRun r;
        r.e->GetDevice().SetLanguage(c.device);
        if (c.stored)
            r.e->GetSettings().SetString("lang", c.stored);
        r.Load("A");
        r.Seconds(1);
        // Reports full progress straight to the active platform, so the toast comes from the
        // service without going through the manager.
        r.e->GetSocial().Active().ReportProgress("AbcdefghijklmnopQR", 100, nullptr);
        r.Seconds(0.5f);
        engine::SceneObject* message = r.e->GetScenes().Find("Message");
        ASSERT_TRUE(message);
        EXPECT_EQ(message->GetComponent<engine::Text>()->text, c.toast);
    }
}

TEST(PlayGamesManager, ABuildForAnotherStoreNeverReachesTheService) {
    GameRun r;
    // The store must be set before the scene loads. It overrides the scene file, which asks for
    // isGooglePlay true, and the component ends up with false.
    r.e->GetDevice().SetStore("other");
    Spy spy;
    r.e->GetSocial().SetActive(&spy);
    r.Load("A");
    r.Seconds(1);
    EXPECT_FALSE(r.Manager().isGooglePlay);
    EXPECT_FALSE(PlayGamesManager::isLogged);
    EXPECT_EQ(&r.e->GetSocial().Active(), &spy);
    EXPECT_EQ(spy.signIns, 0);
}
