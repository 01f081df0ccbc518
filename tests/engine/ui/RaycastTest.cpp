/*
 * Two overlapping canvases are probed at points on the screen to see which graphic the pointer
 * meets, and their draw list is read to check that drawing uses the same order. The canvas with
 * the higher sorting order is on top, and within a canvas later elements cover earlier ones.
 * Disabled canvases drop out, while canvas groups can let the pointer through or fade what they
 * hold.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

const std::string kImage = R"({"type": "Image"})";

/// "High" comes first in the hierarchy but has the higher sorting order.
std::string TwoCanvases() {
    // Three elements of the low canvas share the screen centre. The two above Front must not catch
    // the pointer: one is not a raycast target and the other is inactive. The corner image covers
    // (0, 0) to (100, 100), over the full-screen one.
    return CanvasObject("High",
                        Element("Corner", R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                    "sizeDelta": [100, 100])",
                                kImage),
                        R"("sortingOrder": 5)") +
           "," +
           CanvasObject(
               "Low",
               Element("Back", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", kImage) +
                   "," + Element("Front", R"("sizeDelta": [200, 200])", kImage) + "," +
                   Element("Ghost", R"("sizeDelta": [200, 200])",
                           R"({"type": "Image", "raycastTarget": false})") +
                   "," + Element("Gone", R"("sizeDelta": [200, 200])", kImage, "", false));
}

// Gives a miss a name too, so that hits and misses compare as plain text.
std::string HitAt(UiScene& ui, Vec2 p) {
    Graphic* g = ui.UI().Raycast(p);
    return g ? g->Owner().name : "none";
}

}  // namespace

TEST(Raycast, TopmostByCanvasOrderThenHierarchy) {
    UiScene ui(TwoCanvases());
    EXPECT_EQ(HitAt(ui, {360, 640}), "Front");
    EXPECT_EQ(HitAt(ui, {50, 50}), "Corner");
    // This point lies outside both the centre squares and the corner, leaving the full-screen
    // image.
    EXPECT_EQ(HitAt(ui, {700, 1270}), "Back");
    EXPECT_EQ(HitAt(ui, {-5, 640}), "none");
}

TEST(Raycast, DisabledCanvasesAndNonBlockingGroupsLetThePointerThrough) {
    UiScene ui(TwoCanvases());
    ui.Get<Canvas>("High").SetEnabled(false);
    EXPECT_EQ(HitAt(ui, {50, 50}), "Back");

    auto* group = ui["Low/Front"].AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitAt(ui, {360, 640}), "Back");
    // A disabled group no longer applies, though its flag still says that it does not block.
    group->SetEnabled(false);
    EXPECT_EQ(HitAt(ui, {360, 640}), "Front");

    ui.Get<Canvas>("Low").SetEnabled(false);
    EXPECT_EQ(HitAt(ui, {360, 640}), "none");
}

TEST(Raycast, DrawListFollowsTheSameOrderWithGroupAlpha) {
    UiScene ui(TwoCanvases());
    ui["Low"].AddComponent<CanvasGroup>()->alpha = 0.5f;
    ui.UI().Layout();
    std::vector<std::string> names;
    for (Graphic* g : ui.UI().DrawList())
        names.push_back(g->Owner().name);
    // The list runs from back to front, so the last entry is the topmost. An element that ignores
    // the pointer is still drawn; the inactive one is not.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Front", "Ghost", "Corner"}));
    // The group on the canvas halves the alpha of what is inside it, and the other canvas keeps
    // its own.
    EXPECT_FLOAT_EQ(ui.Get<Graphic>("Low/Front").DrawColor().a, 0.5f);
    EXPECT_FLOAT_EQ(ui.Get<Graphic>("High/Corner").DrawColor().a, 1);
}
