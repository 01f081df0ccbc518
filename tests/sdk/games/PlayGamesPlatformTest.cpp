/*
 * Checks sign-in, progress reports, unlock toasts and the choice of language on the games
 * platform. Requests are answered later through callbacks, so the tests run frames before they
 * read Said(), States() or the toast. The platform is one shared instance; the last two tests
 * therefore build a second fixture after the first is gone, to see that its language and its
 * signed-in player do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/social/Social.h"
#include "engine/ui/Text.h"
#include "sdk/games/GamesFixture.h"

using games::SignInOutcome;
using games_testing::Games;

TEST(PlayGamesPlatform, ActivationServesTheSocialPlatform) {
    Games g;
    EXPECT_EQ(&g.e->GetSocial().Active(), &g.platform);
}

TEST(PlayGamesPlatform, SignInEndsAsConfiguredOnTheServiceThreadAfterItsDelay) {
    struct Case {
        SignInOutcome outcome;
        std::vector<std::string> said;
        bool authenticated;
    };
    for (const Case& c :
         {Case{SignInOutcome::Ok, {"sign-in ok"}, true}, Case{SignInOutcome::Fail, {"sign-in failed"}, false},
          Case{SignInOutcome::Never, {}, false}}) {
        // With a delay of 0.5 s nothing may have been said after 0.4 s. The ten seconds that
        // follow are ample for Ok and Fail, and for Never they show that the silence lasts.
        Games g({.signIn = c.outcome, .signInDelay = 0.5f});
        g.platform.AuthenticateLocalUser(g.calls.Note("sign-in"));
        g.Seconds(0.4f);
        EXPECT_TRUE(g.calls.Said().empty());
        g.Seconds(10);
        EXPECT_EQ(g.calls.Said(), c.said);
        EXPECT_TRUE(g.calls.allOffMain);
        EXPECT_EQ(g.platform.LocalUserAuthenticated(), c.authenticated);
    }
}

TEST(PlayGamesPlatform, ASignedInPlayerStaysSignedInWhateverLaterAttemptsWouldDo) {
    Games g;
    g.SignIn();
    // Under Never a signed-out player would get no answer at all, so the second "sign-in ok" can
    // only come from the player being signed in already.
    g.platform.Configure({.signIn = SignInOutcome::Never});
    g.SignIn();
    EXPECT_EQ(g.calls.Said(), (std::vector<std::string>{"sign-in ok", "sign-in ok"}));
}

TEST(PlayGamesPlatform, ProgressUnlocksOnlyForASignedInPlayerAndAnAchievementOfTheAccount) {
    Games g({.signIn = SignInOutcome::Fail});
    g.SignIn();
    // Reported after the failed sign-in, so it must fail although the id is in the catalogue. The
    // same id succeeds further down once a player is signed in.
    g.platform.ReportProgress("AbcdefghijklmnopQR", 100, g.calls.Note("before"));
    g.platform.Configure({});
    g.SignIn();
    g.platform.ReportProgress("ZzzzzzzzzzzzzzzzzZ", 100, g.calls.Note("unknown"));
    // Progress below 100 is accepted, hence "partly ok", but leaves the achievement locked.
    g.platform.ReportProgress("BcdefghijklmnopqRS", 40, g.calls.Note("partly"));
    g.platform.ReportProgress("AbcdefghijklmnopQR", 100, g.calls.Note("known"));
    g.Seconds(0.5f);
    EXPECT_EQ(g.calls.Said(), (std::vector<std::string>{"sign-in failed", "before failed", "sign-in ok",
                                                        "unknown failed", "partly ok", "known ok"}));
    EXPECT_EQ(g.States(),
              (std::vector<std::string>{"AbcdefghijklmnopQR unlocked", "BcdefghijklmnopqRS locked",
                                        "CdefghijklmnopqrST locked"}));
}

TEST(PlayGamesPlatform, AnUnlockShowsAToastInTheDeviceLanguageForAFewSecondsAndUnlocksQueue) {
    Games g({.toastDuration = 3});
    g.e->GetDevice().SetLanguage(engine::SystemLanguage::Thai);
    g.SignIn();
    g.platform.ReportProgress("AbcdefghijklmnopQR", 100, nullptr);
    g.platform.ReportProgress("BcdefghijklmnopqRS", 100, nullptr);
    // A repeat of the first unlock, which must not queue a third toast. The checks fall at about
    // 0.5 s (first toast), 3.5 s (second) and 6.5 s, when a third one would still be showing.
    g.platform.ReportProgress("AbcdefghijklmnopQR", 100, nullptr);
    g.Seconds(0.5f);
    engine::SceneObject* toast = g.e->GetScenes().Find("AchievementToast");
    ASSERT_TRUE(toast);
    // Looks the object up on each call, so it works whether or not the second toast reuses the
    // first one's objects.
    auto message = [&] { return g.e->GetScenes().Find("Message")->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(message(), "ปลดล็อกความสำเร็จ: แรก");
    g.Seconds(3);
    // Thai has no title of its own for the second one: the english one stands in.
    EXPECT_EQ(message(), "ปลดล็อกความสำเร็จ: Second");
    g.Seconds(3);
    EXPECT_FALSE(g.e->GetScenes().Find("AchievementToast"));
}

TEST(PlayGamesPlatform, TheToastAndTheListSpeakTheLanguageTheGameNamesUntilTheSessionEnds) {
    {
        Games g;
        g.e->GetDevice().SetLanguage(engine::SystemLanguage::English);
        // Differs from the device's English on purpose: the Thai texts below show that the named
        // language wins.
        g.platform.SetLanguage("thai");
        g.SignIn();
        g.platform.ReportProgress("AbcdefghijklmnopQR", 100, nullptr);
        g.Seconds(0.5f);
        EXPECT_EQ(g.e->GetScenes().Find("Message")->GetComponent<engine::Text>()->text,
                  "ปลดล็อกความสำเร็จ: แรก");
        g.platform.ShowAchievementsUI();
        g.e.Frames(1);
        EXPECT_EQ(g.e->GetScenes().Find("Heading")->GetComponent<engine::Text>()->text, "ความสำเร็จ");
        g.platform.SetLanguage("");
        // The list is already open, and no frame runs before the check, so this call itself has to
        // renew the heading.
        g.platform.ShowAchievementsUI();
        EXPECT_EQ(g.e->GetScenes().Find("Heading")->GetComponent<engine::Text>()->text, "Achievements");
        // Left set when the session ends. Had it survived, the next session would answer "spanish"
        // instead of the device's "portuguese".
        g.platform.SetLanguage("spanish");
    }
    Games next;
    next.e->GetDevice().SetLanguage(engine::SystemLanguage::Portuguese);
    EXPECT_EQ(next.platform.Texts(next.e->GetDevice().Language()).language, "portuguese");
}

TEST(PlayGamesPlatform, EachEngineIsASessionOfItsOwnSignedOut) {
    {
        Games g;
        g.SignIn();
        EXPECT_TRUE(g.platform.LocalUserAuthenticated());
    }
    Games next;
    EXPECT_FALSE(next.platform.LocalUserAuthenticated());
}
