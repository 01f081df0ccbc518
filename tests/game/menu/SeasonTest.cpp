/*
 * Checks how long the seasonal controller lives and how the Christmas scene uses it. The first
 * test moves between scenes and watches which component the singleton points to; the second adds a
 * scene on top of another and follows the hat to its new parent. The singleton is static, so a
 * test must start with it empty, which the fixture or an explicit Reset ensures.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/scene/Scene.h"
#include "game/menu/ChristmasController.h"
#include "game/menu/MenuManager.h"
#include "game/menu/SeasonController.h"

using menu_test::MenuFixture;

TEST(SeasonController, TheFirstControllerOfTheRunStaysTheOneReferenceUntilTheMenuLetsItGo) {
    MenuFixture m;
    m.Open();
    SeasonController* first = SeasonController::singleton.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->Owner(), m.Find("Season"));
    EXPECT_EQ(first->Owner().GetScene(), &m->GetScenes().KeptScene()) << "kept alive across loads";

    // A special episode does not release the controller, so it is still the reference when the
    // menu opens again with a second one.
    m.Get<MenuManager>("Menu").StartHistorySpecial(1);
    m.E().Frames(2);
    m.Open();
    EXPECT_EQ(SeasonController::singleton.Get(), first) << "a later controller does not replace it";

    // Leaving through OpenScene does release it, and only then may the next menu's controller take
    // over.
    m.Get<MenuManager>("Menu").OpenScene("Other");
    m.E().Frames(2);
    EXPECT_FALSE(SeasonController::singleton);
    m.Open();
    ASSERT_TRUE(SeasonController::singleton);
    EXPECT_NE(SeasonController::singleton.Get(), first) << "the next menu's controller takes its place";
}

TEST(ChristmasController, PutsTheHatOnTheHeadOfTheFirstController) {
    testing_support::TestEngine e{testing_support::TestEngine::Files{
        {"build.json", R"({"scenes": ["Menu", "Xmas"]})"},
        {"scenes/Menu.json",
         R"({"objects": [{"name": "Girl", "children": [{"name": "Head", "position": [1, 2, 0]}]},
            {"name": "Season", "components": [{"type": "SeasonController", "GirlHead": "Girl/Head"}]}]})"},
        {"scenes/Xmas.json", R"({"objects": [{"name": "Hat", "position": [40, 40, 0]},
            {"name": "Dresser", "components": [{"type": "ChristmasController", "Hat": "Hat"}]}]})"}}};
    // This test does not use the fixture, so it clears the singleton itself, here and at its end.
    SeasonController::singleton.Reset();
    e->GetScenes().LoadScene("Menu");
    e.Frames(1);
    // Additive loading keeps the first scene, and with it the head that the hat is to be hung on.
    e->GetScenes().LoadScene("Xmas", engine::LoadMode::Additive);
    e.Frames(2);
    engine::SceneObject* hat = e->GetScenes().Find("Hat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->Parent(), e->GetScenes().Find("Head"));
    // The hat starts at 40, 40, so matching the constant shows that it was placed anew relative to
    // the head.
    EXPECT_EQ(hat->GetTransform().localPosition, ChristmasController::kHatPosition);
    EXPECT_FLOAT_EQ(hat->GetTransform().localScale.y, 0.76135f);
    SeasonController::singleton.Reset();
}
