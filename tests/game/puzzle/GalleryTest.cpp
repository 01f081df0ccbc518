/*
 * Builds a small menu scene in memory, with a chosen number of pictures but always three item
 * views, and checks how the gallery reuses those views while it slides, jumps and takes drags.
 * Shown loads the scene and holds the gallery together with the picture list it reads. The tests
 * then move the gallery and compare view places, sprites and alphas with the list. Place n lies at
 * n times kOffset inside the scroll object, which itself moves the opposite way to bring the
 * current picture to the middle.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "BoardFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/core/SpriteList.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/GalleryAnimator.h"
#include "game/puzzle/view/GalleryItemView.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Distance between neighbouring places in the scroll object's local units. Its small multiples are
// exact in a float, so the tests can compare most positions with plain equality.
constexpr float kOffset = 4.5f;

// Writes the scene and its assets as JSON text. Each picture gets its own image and a tile list
// with one tile of its own, so a test can tell from the tiles which picture was selected. With no
// pictures the list is an empty but valid array.
TestEngine::Files GalleryFiles(int pictures) {
    std::ostringstream entries;
    TestEngine::Files files = {{"build.json", R"({"scenes": ["Menu"]})"},
                               {"events/selected.json", R"({"type": "NativeEvent"})"},
                               {"lists/chosen.json", R"({"type": "SpriteList"})"}};
    for (int i = 0; i < pictures; ++i) {
        std::string n = std::to_string(i);
        files.push_back({"pics/p" + n + ".png", puzzle_test::TinyPng()});
        files.push_back({"pics/t" + n + ".png", puzzle_test::TinyPng()});
        // The comma goes before every entry but the first, as JSON allows none after the last.
        entries << (i ? "," : "") << R"({"Image": "pics/p)" << n << R"(.png", "Tiles": ["pics/t)" << n
                << R"(.png"]})";
    }
    files.push_back(
        {"lists/gallery.json", R"({"type": "GalleryDataList", "List": [)" + entries.str() + "]}"});
    std::ostringstream items;
    // Three views whatever the number of pictures. Only Item-0 starts opaque, matching a gallery
    // that opens on picture 0.
    for (int i = 0; i < 3; ++i)
        items
            << (i ? "," : "") << R"({"name": "Item-)" << i
            << R"(", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, )" << (i == 0 ? 1 : 0)
            << R"(]}, {"type": "GalleryItemView", "shadowRenderer": "Gallery/Scroll/Item-)" << i
            << R"(/Shadow"}], "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer"}]}]})";
    // Slides and fades last 0.3 seconds, 18 frames at 60 a second, so the 30 frames the tests wait
    // are enough for both to end. The gallery stands at y 1, the point that Drag presses.
    files.push_back({"scenes/Menu.json", R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "Interpolator", "components": [{"type": "Interpolator"}]},
      {"name": "Gallery", "position": [0, 1, 0], "components": [
        {"type": "BoxCollider2D", "size": [4.4, 4.4]},
        {"type": "Gallery", "interpolator": "Interpolator", "onImageSelected": "events/selected.json",
         "gameSprites": "lists/chosen.json", "dataList": "lists/gallery.json"},
        {"type": "GalleryViewRecycler"},
        {"type": "GalleryAnimator", "scroll": "Gallery/Scroll", "interpolator": "Interpolator",
         "slideCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "slideDuration": 0.3,
         "fadeCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "fadeDuration": 0.3}],
       "children": [{"name": "Scroll", "children": [)" +
                                             items.str() + R"(]}]}]})"});
    return files;
}

struct Shown {
    TestEngine e;
    Gallery* gallery = nullptr;
    std::shared_ptr<GalleryDataList> data;

    explicit Shown(int pictures) : e(GalleryFiles(pictures)) {
        e->GetScenes().LoadScene("Menu");
        e.Frames(2);
        gallery = e->GetScenes().Find("Gallery")->GetComponent<Gallery>();
        // Loads the same path that the gallery names as its dataList. PictureAt compares sprites
        // by identity, so it relies on both sides getting the same loaded images.
        data = e->GetAssets().Load<GalleryDataList>("lists/gallery.json");
    }
    GalleryItemView& View(int i) { return *gallery->items[static_cast<size_t>(i)]; }
    /// Which picture each place from 0 on shows, -1 where no view stands.
    int PictureAt(int place) {
        for (int i = 0; i < 3; ++i) {
            // Looks at the place inside the scroll object, so the answer does not depend on how
            // far a running slide has come.
            if (View(i).GetTransform().localPosition.x != kOffset * static_cast<float>(place))
                continue;
            for (int p = 0; p < data->Count(); ++p)
                if ((*data)[p].Image == View(i).renderer->sprite)
                    return p;
        }
        return -1;
    }
    /// The neighbours of the current picture stand at their places with their pictures.
    void ExpectNeighboursInPlace(const char* when) {
        // At either end of the list only one neighbour exists. With five pictures and position 4,
        // for example, places 4 and 3 are checked and place 5 is left alone.
        int pos = gallery->Position;
        EXPECT_EQ(PictureAt(pos), pos) << when;
        if (pos >= 1) {
            EXPECT_EQ(PictureAt(pos - 1), pos - 1) << when;
        }
        if (pos <= data->Count() - 2) {
            EXPECT_EQ(PictureAt(pos + 1), pos + 1) << when;
        }
    }
    // Counts the views whose local place differs from an earlier Places() result. The scroll
    // object's own motion leaves these values alone, so only a recycled view counts.
    int MovedViews(const std::vector<float>& before) {
        int moved = 0;
        for (int i = 0; i < 3; ++i)
            moved += View(i).GetTransform().localPosition.x != before[static_cast<size_t>(i)];
        return moved;
    }
    std::vector<float> Places() {
        std::vector<float> x;
        for (int i = 0; i < 3; ++i)
            x.push_back(View(i).GetTransform().localPosition.x);
        return x;
    }
    // Presses the middle of the gallery, moves and lets go, with a frame after each event so that
    // they are handled one by one. The fixed 30 pixels upward make it a drag even when dx is 0.
    void Drag(float dx) {
        engine::Vec3 s = engine::Camera::Main(e->GetServices())->WorldToScreenPoint({0, 1, 0});
        auto& input = e->GetInput();
        input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = {s.x, s.y}});
        e.Frames(1);
        input.Inject({.kind = engine::InputEvent::Kind::PointerMove, .position = {s.x + dx, s.y + 30}});
        e.Frames(1);
        input.Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = {s.x + dx, s.y + 30}});
        e.Frames(1);
    }
};

}  // namespace

TEST(Gallery, FivePicturesSlideToTheEndAndBackWithThreeRecycledViews) {
    Shown g(5);
    g.ExpectNeighboursInPlace("at load");
    // The views start at places 0, 1 and 2. Going to 1 needs no other place; going to 2 needs
    // place 3, so the view from 0 moves there; going to 3 brings the view from 1 to place 4; going
    // to 4 has no further neighbour to prepare.
    const int movesForward[] = {0, 1, 1, 0};
    for (int moves : movesForward) {
        auto before = g.Places();
        g.gallery->SlideLeft();
        EXPECT_EQ(g.MovedViews(before), moves) << "forward to " << g.gallery->Position;
        g.ExpectNeighboursInPlace("forward");
    }
    EXPECT_EQ(g.gallery->Position, 4);
    g.gallery->SlideLeft();
    EXPECT_EQ(g.gallery->Position, 4);

    // The way back mirrors this from places 2, 3 and 4: the step to 2 fetches a view for place 1
    // and the step to 1 fetches one for place 0.
    const int movesBack[] = {0, 1, 1, 0};
    for (int moves : movesBack) {
        auto before = g.Places();
        g.gallery->SlideRight();
        EXPECT_EQ(g.MovedViews(before), moves) << "back to " << g.gallery->Position;
        g.ExpectNeighboursInPlace("back");
    }
    EXPECT_EQ(g.gallery->Position, 0);
}

TEST(Gallery, ASlideMovesTheContentCrossFadesAndThenTakesDragsAgain) {
    Shown g(5);
    auto& animator = *g.e->GetScenes().Find("Gallery")->GetComponent<GalleryAnimator>();
    g.gallery->SlideLeft();
    // The collider is off during a slide, so pointer drags cannot reach the gallery until the
    // slide ends. Direct calls to SlideLeft still work, as the second one does here after 8 of the
    // 18 frames.
    EXPECT_FALSE(animator.collider->Enabled());
    g.e.Frames(8);
    g.gallery->SlideLeft();
    g.e.Frames(30);
    EXPECT_NEAR(animator.scroll->GetTransform().localPosition.x, -2 * kOffset, 1e-4);
    EXPECT_TRUE(animator.collider->Enabled());
    EXPECT_EQ(g.gallery->ViewHolder->Current->renderer->color.a, 1);
    EXPECT_EQ(g.gallery->ViewHolder->Left->renderer->color.a, 0);
    EXPECT_EQ(g.gallery->ViewHolder->Left->shadowRenderer->color.a, 0);
}

TEST(Gallery, DragsSlideOnePictureByTheirFirstMovement) {
    Shown g(5);
    auto& animator = *g.e->GetScenes().Find("Gallery")->GetComponent<GalleryAnimator>();
    // A positive dx asks for the previous picture. At position 0 there is none, so no slide starts
    // and the collider stays on.
    g.Drag(40);
    EXPECT_EQ(g.gallery->Position, 0);
    EXPECT_TRUE(animator.collider->Enabled());
    // A drag straight up has no sideways movement and counts as a step forward.
    g.Drag(0);
    EXPECT_EQ(g.gallery->Position, 1);
    // Waits for the slide to end, since the next press would otherwise meet a disabled collider.
    g.e.Frames(30);
    g.Drag(-40);
    EXPECT_EQ(g.gallery->Position, 2);
    g.e.Frames(30);
    g.Drag(40);
    EXPECT_EQ(g.gallery->Position, 1);
}

TEST(Gallery, SelectingRecordsTheShownPictureAndItsOwnTileList) {
    Shown g(5);
    auto chosen = g.e->GetAssets().Load<SpriteList>("lists/chosen.json");
    auto selected = g.e->GetAssets().Load<NativeEvent<>>("events/selected.json");
    // The gallery answers this event by writing its position and that picture's tiles into the
    // chosen list.
    selected->Invoke();
    EXPECT_EQ(chosen->ListIndex, 0);
    EXPECT_EQ(chosen->List, (*g.data)[0].Tiles);
    g.gallery->SlideLeft();
    g.gallery->SlideLeft();
    selected->Invoke();
    EXPECT_EQ(chosen->ListIndex, 2);
    EXPECT_EQ(chosen->List, (*g.data)[2].Tiles);
}

TEST(Gallery, ScrollToTheLastChosenPictureIsAJumpThatPreparesTheNeighbours) {
    for (int recorded : {3, 2}) {
        Shown g(5);
        auto chosen = g.e->GetAssets().Load<SpriteList>("lists/chosen.json");
        chosen->ListIndex = recorded;
        // No frame runs between this call and the checks, so the scroll place, views and alphas
        // must all be final on return. For index 3 the scroll stands at -13.5 at once.
        g.gallery->ScrollToLastChosenImage();
        EXPECT_EQ(g.gallery->Position, recorded);
        EXPECT_EQ(g.e->GetScenes().Find("Scroll")->GetTransform().localPosition.x, -kOffset * recorded);
        g.ExpectNeighboursInPlace("after the jump");
        for (int i = 0; i < 3; ++i) {
            bool current = &g.View(i) == g.gallery->ViewHolder->Current.Get();
            EXPECT_EQ(g.View(i).renderer->color.a, current ? 1 : 0) << recorded << " view " << i;
        }
    }
}

TEST(Gallery, ScrollToTheLastChosenPictureStaysInsideTheList) {
    // A stored index from a longer list, and a press after sliding: both land on a picture that exists.
    const std::pair<int, int> cases[] = {{40, 4}, {-3, 0}, {1, 1}};
    for (auto [recorded, expected] : cases) {
        Shown g(5);
        g.gallery->SlideLeft();
        g.gallery->SlideLeft();
        g.e.Frames(30);
        g.e->GetAssets().Load<SpriteList>("lists/chosen.json")->ListIndex = recorded;
        g.gallery->ScrollToLastChosenImage();
        EXPECT_EQ(g.gallery->Position, expected) << recorded;
        EXPECT_EQ(g.e->GetScenes().Find("Scroll")->GetTransform().localPosition.x, -kOffset * expected);
        g.ExpectNeighboursInPlace("after the jump");
    }
}

TEST(Gallery, AnEmptyOrShortListLeavesTheGalleryEmptyWithoutACrash) {
    for (int pictures : {0, 1}) {
        Shown g(pictures);
        g.gallery->SlideLeft();
        g.gallery->SlideRight();
        // Index 2 lies outside both lists, so neither the jump nor the selection below may use it
        // to read a picture.
        g.e->GetAssets().Load<SpriteList>("lists/chosen.json")->ListIndex = 2;
        g.gallery->ScrollToLastChosenImage();
        g.e->GetAssets().Load<NativeEvent<>>("events/selected.json")->Invoke();
        g.e.Frames(30);
        EXPECT_EQ(g.gallery->Position, 0) << pictures;
        EXPECT_EQ(g.View(1).renderer->sprite, nullptr) << pictures;
    }
}

// Places 0, 1 and 2 already cover the whole list, so no step needs another place. The test ends on
// position 1, where both neighbours are checked.
TEST(Gallery, ThreePicturesNeverMoveAView) {
    Shown g(3);
    auto before = g.Places();
    g.gallery->SlideLeft();
    g.gallery->SlideLeft();
    g.gallery->SlideRight();
    EXPECT_EQ(g.MovedViews(before), 0);
    g.ExpectNeighboursInPlace("three pictures");
}
