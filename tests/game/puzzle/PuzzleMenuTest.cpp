/*
 * Walks through the project's own menu scene: the help shown on the first visit, the gallery, the
 * level button, and the ways on to the game and back. The choice travels between scenes through
 * the ChosenPuzzle asset, and the level and the help flag survive a reload within one engine. Each
 * test starts a new engine, so it begins as a first visit and has to hide the help before it can
 * use the gallery. Objects are looked up again after a scene change, since the earlier ones went
 * with their scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardFixture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/puzzle/core/LevelChooser.h"
#include "game/puzzle/core/MatchedPuzzleCounter.h"
#include "game/puzzle/core/MenuController.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/core/SpriteList.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "game/puzzle/view/GalleryItemView.h"
#include "game/puzzle/view/GameOverView.h"
#include "game/puzzle/view/PuzzleRecords.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The project's own puzzle scenes over the project's content, with the build list of the game.
struct Menu {
    TestEngine e;

    Menu() : e({}, {.content = std::filesystem::current_path() / "content"}) {
        e->GetScenes().LoadScene("PuzzleMenu");
        e.Frames(2);
    }
    // Searches the active scene on each call, so the result is right after a reload too. It is
    // dereferenced without a check and may be used only while the menu scene is loaded.
    MenuController& Controller() { return *e->GetScenes().FindObjectOfType<MenuController>(); }
    engine::SceneObject* Find(const char* name) { return e->GetScenes().Find(name); }
    // Loads the menu again in the same engine, which keeps settings and assets and so plays the
    // part of a later visit.
    void Reload() {
        e->GetScenes().LoadScene("PuzzleMenu");
        e.Frames(2);
    }
};

}  // namespace

TEST(PuzzleMenu, TheFirstVisitOpensOnTheHelpAndLaterOnesOnTheGallery) {
    Menu m;
    // Find gives null for a hidden panel: these two are found as soon as the help is closed, with
    // no scene loaded in between.
    EXPECT_FALSE(m.Find("Gallery"));
    EXPECT_FALSE(m.Find("MainPanel"));
    EXPECT_TRUE(m.Find("HelpPanel"));
    // The flag is stored when the help opens, not when it is closed, so leaving the menu early
    // still counts as a first visit.
    EXPECT_EQ(m.e->GetSettings().GetInt(MenuController::kHelpShownKey), 1);

    m.Controller().HelpHide();
    EXPECT_TRUE(m.Find("Gallery"));
    EXPECT_TRUE(m.Find("MainPanel"));
    EXPECT_FALSE(m.Find("HelpPanel"));

    m.Reload();
    EXPECT_TRUE(m.Find("Gallery"));
    EXPECT_FALSE(m.Find("HelpPanel"));
    m.Controller().ShowHelp();
    EXPECT_TRUE(m.Find("HelpPanel"));
}

TEST(PuzzleMenu, PlayRecordsTheShownPictureAndOpensTheBoardWithIt) {
    Menu m;
    m.Controller().HelpHide();
    auto& gallery = *m.Find("Gallery")->GetComponent<Gallery>();
    // The gallery starts at picture 0 and each slide moves on by one, so two slides lead to index
    // 2.
    gallery.SlideLeft();
    gallery.SlideLeft();
    m.e.Frames(30);
    m.Controller().Play();
    m.e.Frames(2);
    auto chosen = m.e->GetAssets().Load<SpriteList>("puzzle/data/ChosenPuzzle.json");
    auto pictures = m.e->GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json");
    EXPECT_EQ(chosen->ListIndex, 2);
    // No level was chosen here, so the board gets the picture's Tiles; a test below covers a level
    // with TilesFor.
    EXPECT_EQ(chosen->List, (*pictures)[2].Tiles);
    EXPECT_EQ(m.e->GetScenes().ActiveScene()->BuildIndex(), 10);
}

TEST(PuzzleMenu, BackRecordsThePictureToo) {
    Menu m;
    m.Controller().HelpHide();
    m.Find("Gallery")->GetComponent<Gallery>()->SlideLeft();
    // No frames run between the slide and Back, so the recorded index must change with the slide
    // itself and not at the end of its animation.
    m.Controller().Back();
    m.e.Frames(2);
    EXPECT_EQ(m.e->GetAssets().Load<SpriteList>("puzzle/data/ChosenPuzzle.json")->ListIndex, 1);
    EXPECT_EQ(m.e->GetScenes().ActiveScene()->BuildIndex(), 2);
}

TEST(PuzzleMenu, TheWayBackFromAGameOpensTheGalleryOnThePictureJustPlayed) {
    Menu m;
    m.Controller().HelpHide();
    auto* gallery = m.Find("Gallery")->GetComponent<Gallery>();
    for (int i = 0; i < 3; ++i)
        gallery->SlideLeft();
    m.e.Frames(30);
    m.Controller().Play();
    m.e.Frames(2);
    m.e->GetScenes().FindObjectOfType<GameOverView>()->BackToMenu();
    m.e.Frames(2);
    // The menu scene was loaded anew on the way back, so the old gallery pointer must not be used
    // any more.
    gallery = m.Find("Gallery")->GetComponent<Gallery>();
    EXPECT_EQ(gallery->Position, 3);
    // Checks the picture on display as well as the index, since the position could be restored
    // while the first picture is still shown.
    EXPECT_EQ(gallery->ViewHolder->Current->Renderer().sprite,
              (*m.e->GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json"))[3].Image);
}

TEST(PuzzleMenu, TheChosenLevelIsKeptAndTheBoardHasItsPieces) {
    Menu m;
    m.Controller().HelpHide();
    auto& chooser = *m.Find("LevelButton")->GetComponent<LevelChooser>();
    EXPECT_EQ(chooser.label->text, "9 pieces");
    // Two steps lead from 9 over 16 to 25 pieces.
    chooser.Next();
    chooser.Next();
    EXPECT_EQ(chooser.label->text, "25 pieces");
    m.Reload();
    EXPECT_EQ(m.Find("LevelButton")->GetComponent<LevelChooser>()->label->text, "25 pieces");
    // The gallery is available without closing the help this time, because the reload was the
    // second visit.
    m.Find("Gallery")->GetComponent<Gallery>()->SlideLeft();
    m.e.Frames(30);
    m.Controller().Play();
    m.e.Frames(2);
    auto pictures = m.e->GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json");
    EXPECT_EQ(m.e->GetAssets().Load<SpriteList>("puzzle/data/ChosenPuzzle.json")->List,
              (*pictures)[1].TilesFor(25));
    std::vector<Puzzle*> pieces = m.e->GetScenes().FindObjectsOfType<Puzzle>();
    std::vector<Slot*> slots = m.e->GetScenes().FindObjectsOfType<Slot>();
    ASSERT_EQ(pieces.size(), 25u);
    ASSERT_EQ(slots.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        // Both lists must come in index order, as the tile for piece i is taken from the same
        // place in the picture's list.
        EXPECT_EQ(slots[i]->Index, i);
        EXPECT_EQ(pieces[i]->Index, i);
        EXPECT_EQ(pieces[i]->Sprite(), (*(*pictures)[1].TilesFor(25))[i]);
    }
    // Rows from the top, left to right.
    EXPECT_LT(slots[0]->GetTransform().Position().x, slots[4]->GetTransform().Position().x);
    EXPECT_GT(slots[4]->GetTransform().Position().y, slots[5]->GetTransform().Position().y);
    EXPECT_EQ(m.e->GetScenes().FindObjectOfType<MatchedPuzzleCounter>()->puzzleCount, 25);
}

TEST(PuzzleMenu, TheGalleryKeepsEachThemeTogetherAndShowsTheProgressInIt) {
    Menu m;
    auto pictures = m.e->GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json");
    ASSERT_GE(pictures->Count(), 30);
    // A theme is added each time it differs from that of the picture before. If the pictures of
    // one theme were split up, its name would appear twice and the comparison would fail.
    std::vector<std::string> themes;
    for (int i = 0; i < pictures->Count(); ++i)
        if (themes.empty() || themes.back() != (*pictures)[i].Theme)
            themes.push_back((*pictures)[i].Theme);
    EXPECT_EQ(themes, (std::vector<std::string>{"puzzle_theme_postcards", "puzzle_theme_harbour",
                                                "puzzle_theme_lighthouse", "puzzle_theme_band",
                                                "puzzle_theme_festival"}));

    PuzzleRecords records(m.e->GetServices());
    // The arguments are picture, level and seconds. The first six pictures are postcards, so 6, 7
    // and 8 belong to the harbour: two are finished with 9 pieces and one with 16.
    records.Record(6, 9, 50);
    records.Record(8, 9, 70);
    records.Record(7, 16, 90);
    m.Controller().HelpHide();
    auto* gallery = m.Find("Gallery")->GetComponent<Gallery>();
    auto* line = m.Find("ThemeLine")->GetComponent<engine::Text>();
    m.e.Frames(1);
    EXPECT_EQ(line->text, "Postcards   \u00b7   0 / 6 finished");
    // Seven slides lead to picture 7, the second of the harbour. The line counts the whole theme
    // and not only the picture shown.
    for (int i = 0; i < 7; ++i)
        gallery->SlideLeft();
    m.e.Frames(1);
    EXPECT_EQ(line->text, "Velbrin's harbour   \u00b7   2 / 6 finished");
    // Moving on to 16 pieces changes the line without another slide: only picture 7 is finished at
    // that level, hence 1 of 6.
    m.Find("LevelButton")->GetComponent<LevelChooser>()->Next();
    m.e.Frames(1);
    EXPECT_EQ(line->text, "Velbrin's harbour   \u00b7   1 / 6 finished") << "progress at the chosen level";
}
