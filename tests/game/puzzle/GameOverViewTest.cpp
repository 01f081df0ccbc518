/*
 * Runs the real puzzle game scene and checks when the game over view appears, how it fades and
 * slides in, and which scenes its buttons load. Two events matter: gameOver is the asset raised at
 * the end of a game, and over is the one the view itself listens to. Raising over shows the view
 * at once, while raising gameOver goes through the celebration first, so each test picks the event
 * by the part of the chain it needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/view/GameOverView.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The project's puzzle game scene over the project's content.
struct GameScene {
    TestEngine e{{}, {.content = std::filesystem::current_path() / "content"}};
    GameOverView* view = nullptr;
    /// The event the view comes in on: raised by the celebration after the game-over event.
    std::shared_ptr<NativeEvent<>> over;
    std::shared_ptr<NativeEvent<>> gameOver;

    GameScene() {
        e->GetScenes().LoadScene("PuzzleGame");
        // The lookups below need the objects of the loaded scene, so frames have to run before
        // them.
        e.Frames(2);
        view = e->GetScenes().FindObjectOfType<GameOverView>();
        over = view->onGameOver;
        gameOver = e->GetAssets().Load<NativeEvent<>>("puzzle/data/GameOver.json");
    }
    // Time is counted in frames of a sixtieth of a second and rounded to the nearest: 0.7 s is 42
    // frames.
    void Seconds(float s) { e.Frames(static_cast<int>(std::lround(s * 60))); }
};

}  // namespace

TEST(GameOverView, HiddenUntilGameOverThenFadesToTheStoredAlphaAndSlidesIn) {
    GameScene g;
    ASSERT_TRUE(g.view);
    float stored = g.view->backgroundAlpha;
    EXPECT_LT(stored, 1);
    EXPECT_FALSE(g.view->canvas->Enabled());
    // A deliberately wrong place: the view has to set both coordinates itself, y to 0 and x to the
    // start of the slide, and not carry on from what it finds.
    g.view->panel->anchoredPosition = {30, 55};

    g.over->Invoke();
    EXPECT_TRUE(g.view->canvas->Enabled());
    g.e.Frames(1);
    EXPECT_EQ(g.view->panel->anchoredPosition.y, 0);
    EXPECT_GT(g.view->panel->anchoredPosition.x, 100);
    EXPECT_LT(g.view->background->color.a, stored);
    g.Seconds(0.7f);
    EXPECT_EQ(g.view->background->color.a, stored);
    EXPECT_EQ(g.view->panel->anchoredPosition.x, 0);
}

TEST(GameOverView, ASecondGameOverRestartsBothAnimationsFromTheirStarts) {
    GameScene g;
    g.over->Invoke();
    // After 18 frames both animations are well under way, so the low alpha and the far position
    // checked below can come only from a restart.
    g.Seconds(0.3f);
    g.over->Invoke();
    g.e.Frames(1);
    EXPECT_LT(g.view->background->color.a, 0.1f);
    EXPECT_GT(g.view->panel->anchoredPosition.x, 700);
}

TEST(GameOverView, TheWaysOutLoadTheGameAndTheMenuByBuildIndex) {
    GameScene g;
    g.view->Restart();
    g.e.Frames(1);
    EXPECT_EQ(g.e->GetScenes().ActiveScene()->BuildIndex(), 10);
    // The view is looked up again because Restart has loaded the scene anew and g.view belonged to
    // the one before.
    g.e->GetScenes().FindObjectOfType<GameOverView>()->BackToMenu();
    g.e.Frames(1);
    EXPECT_EQ(g.e->GetScenes().ActiveScene()->BuildIndex(), 9);
}

TEST(GameOverView, ComesInOnlyAfterTheFinishedPictureWasCelebrated) {
    GameScene g;
    ASSERT_TRUE(g.view);
    EXPECT_NE(g.over, g.gameOver);
    g.gameOver->Invoke();
    // The view is still hidden after 72 frames and shown after 132, so the celebration must end
    // between 1.2 and 2.2 seconds.
    g.Seconds(1.2f);
    EXPECT_FALSE(g.view->canvas->Enabled());
    g.Seconds(1);
    EXPECT_TRUE(g.view->canvas->Enabled());
}

TEST(GameOverView, ItsFirstFrameShowsTheStartOfTheSlide) {
    GameScene g;
    float stored = g.view->backgroundAlpha;
    g.gameOver->Invoke();
    // Steps one frame at a time and stops at the first one with the canvas on, so the checks see
    // exactly that frame. The limit of 240 frames, 4 seconds, keeps the loop from running forever
    // if the view does not come.
    for (int frame = 0; frame < 240 && !g.view->canvas->Enabled(); ++frame)
        g.e.Frames(1);
    ASSERT_TRUE(g.view->canvas->Enabled());
    EXPECT_GT(g.view->panel->anchoredPosition.x, 0.9f * g.view->panelStartPosition);
    EXPECT_LT(g.view->background->color.a, 0.1f * stored);
}
