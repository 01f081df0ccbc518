/*
 * Drives the achievements screen inside a headless engine and checks what a player could read,
 * press or scroll there. The tests share one pattern: build a Games fixture, call SignIn, open the
 * screen with ShowAchievementsUI and run frames before looking at the scene. Objects are found by
 * name or by a path below "Achievements", so renaming one in the view breaks these tests even if
 * the screen behaves the same.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/games/AchievementsView.h"
#include "sdk/games/GamesFixture.h"

using games::SignInOutcome;
using games_testing::Games;

namespace {

// Follows the path down from "Achievements", one FindChild per part. For "Header/Count" the slash
// at 6 gives "Header", then start is 7, no slash is left and substr takes the rest, "Count". The
// break is needed there, since npos + 1 wraps to 0 and would begin the path again. A missing
// object or one without a Text gives "(none)".
std::string TextOf(Games& g, const std::string& path) {
    engine::SceneObject* o = g.e->GetScenes().Find("Achievements");
    for (size_t start = 0, slash; o; start = slash + 1) {
        slash = path.find('/', start);
        o = o->FindChild(path.substr(start, slash - start));
        if (slash == std::string::npos)
            break;
    }
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(none)";
}

// The name must belong to a present object with a Button, as both lookups are dereferenced at
// once. The frame afterwards lets the scene take in what the press changed.
void Press(Games& g, const std::string& name) {
    g.e->GetScenes().Find(name)->GetComponent<engine::Button>()->Press();
    g.e.Frames(1);
}

// Puts a comma before every entry but the first: n = 2 gives the ids Id0 and Id1, and n = 0 an
// empty list.
std::string ManyAchievements(int n) {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += std::string(i ? "," : "") + R"({"id": "Id)" + std::to_string(i) +
                R"(", "title": {"english": "T"}})";
    return R"({"type": "AchievementCatalog", "achievements": [)" + list + "]}";
}

}  // namespace

TEST(AchievementsView, ListsEveryAchievementWithItsStateAndKeepsTheSecretOneSecretUntilUnlocked) {
    Games g;
    g.SignIn();
    g.platform.ReportProgress("AbcdefghijklmnopQR", 100, nullptr);
    // Thirty frames, so that the report has been handled before the screen opens.
    g.Seconds(0.5f);
    g.platform.ShowAchievementsUI();
    g.e.Frames(1);
    EXPECT_EQ(TextOf(g, "Header/Heading"), "Achievements");
    EXPECT_EQ(TextOf(g, "Header/Count"), "1 of 3 unlocked");
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-AbcdefghijklmnopQR/Title"), "First");
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-AbcdefghijklmnopQR/State"), "Unlocked");
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-BcdefghijklmnopqRS/State"), "Locked");
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-CdefghijklmnopqrST/Title"), "Secret achievement");
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-CdefghijklmnopqrST/Description"),
              "Keep playing to discover it.");

    // An unlock while the list is open shows at once.
    g.platform.ReportProgress("CdefghijklmnopqrST", 100, nullptr);
    g.Seconds(0.5f);
    EXPECT_EQ(TextOf(g, "List/Rows/Achievement-CdefghijklmnopqrST/Title"), "Hidden Cove");
    EXPECT_EQ(TextOf(g, "Header/Count"), "2 of 3 unlocked");
}

TEST(AchievementsView, OpensOnceOverSceneLoadsAndTheCloseControlOrTheBackKeyClosesIt) {
    Games g;
    g.SignIn();
    g.platform.ShowAchievementsUI();
    // The second call comes with no frame in between, and the scene load follows; one view must be
    // left after both.
    g.platform.ShowAchievementsUI();
    g.e->GetScenes().LoadScene("B");
    g.e.Frames(2);
    EXPECT_EQ(g.e->GetScenes().FindObjectsOfType<games::AchievementsView>().size(), 1u);
    Press(g, "CloseAchievements");
    EXPECT_FALSE(g.e->GetScenes().Find("Achievements"));

    g.platform.ShowAchievementsUI();
    g.e.Frames(1);
    g.e->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
    g.e.Frames(2);
    EXPECT_FALSE(g.e->GetScenes().Find("Achievements"));
}

TEST(AchievementsView, KeepsTheKeysFromTheGameWhileOpenAndGivesTheSelectionBackWhenClosed) {
    Games g;
    g.SignIn();
    engine::SceneObject& gameButton = g.e->GetScenes().CreateObject("GameButton");
    int presses = 0;
    gameButton.AddComponent<engine::Button>()->onClick.AddListener(
        engine::SceneEvent<>::Handler::Closure([&presses] { ++presses; }));
    engine::EventSystem& ui = g.e->GetUI();
    // With the game's own button selected, a Return that got past the screen would raise presses.
    ui.SetSelectedGameObject(&gameButton);

    g.platform.ShowAchievementsUI();
    g.e.Frames(1);
    // Sends the press and the release within one frame, so that no key stays held for the next
    // call.
    auto key = [&](engine::Key k) {
        g.e->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = k});
        g.e->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyUp, .key = k});
        g.e.Frames(1);
    };
    key(engine::Key::Return);
    // Moves the selection between two Returns, to show that navigation cannot reach the game's
    // button either.
    key(engine::Key::Left);
    key(engine::Key::Return);
    EXPECT_EQ(presses, 0);
    key(engine::Key::Escape);
    g.e.Frames(1);
    EXPECT_FALSE(g.e->GetScenes().Find("Achievements"));
    EXPECT_EQ(ui.CurrentSelected(), &gameButton);
    // The same key now counts, which shows that the zero above came from the open screen and not
    // from a dead button.
    key(engine::Key::Return);
    EXPECT_EQ(presses, 1);
}

TEST(AchievementsView, WithoutASignedInPlayerOffersASignInThatThenShowsTheList) {
    Games g({.signIn = SignInOutcome::Fail});
    g.SignIn();
    g.platform.ShowAchievementsUI();
    g.e.Frames(1);
    EXPECT_TRUE(g.e->GetScenes().Find("SignInPrompt"));
    EXPECT_FALSE(g.e->GetScenes().Find("List"));
    EXPECT_EQ(TextOf(g, "SignInPrompt/Message"), "Sign in to game services to see your achievements.");

    // The configured outcome is still Fail, so this attempt ends as the first did and the prompt
    // has to stay.
    Press(g, "SignIn");
    g.Seconds(1);
    EXPECT_TRUE(g.e->GetScenes().Find("SignInPrompt"));

    // Default options let the next attempt succeed, and the open screen must swap the prompt for
    // the list by itself.
    g.platform.Configure({});
    Press(g, "SignIn");
    g.Seconds(1);
    EXPECT_FALSE(g.e->GetScenes().Find("SignInPrompt"));
    EXPECT_TRUE(g.e->GetScenes().Find("List"));
}

TEST(AchievementsView, ScrollsWithinTheListOnly) {
    Games g({}, ManyAchievements(20));
    g.SignIn();
    g.platform.ShowAchievementsUI();
    g.e.Frames(2);
    auto* view = g.e->GetScenes().Find("Achievements")->GetComponent<games::AchievementsView>();
    // 20 cards of 156 with gaps of 14 and margins of 24, under a header of 220 on a 1280 screen.
    EXPECT_FLOAT_EQ(view->MaxScroll(), 24 * 2 + 20 * 170 - 14 - (1280 - 220));
    view->ScrollBy(-50);
    EXPECT_EQ(view->scroll, 0);
    view->ScrollBy(100000);
    EXPECT_FLOAT_EQ(view->scroll, view->MaxScroll());
    g.e->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Up});
    g.e.Frames(1);
    // One Up moves by a card and its gap, here from 2374 to 2204.
    EXPECT_FLOAT_EQ(view->scroll, view->MaxScroll() - 170);
    EXPECT_FLOAT_EQ(g.e->GetScenes().Find("Rows")->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    view->scroll);

    // A fling towards the end stops there; one back slows to a stop on its own.
    view->Fling(3000);
    g.e.Frames(60);
    EXPECT_FLOAT_EQ(view->scroll, view->MaxScroll());
    EXPECT_EQ(view->velocity, 0);
    // The speed must run out between the ends: past one more card, yet short of the top at 0.
    view->Fling(-1000);
    g.e.Frames(3 * 60);
    EXPECT_EQ(view->velocity, 0);
    EXPECT_GT(view->scroll, 0);
    EXPECT_LT(view->scroll, view->MaxScroll() - 170);
}
