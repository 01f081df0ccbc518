/*
 * Rectangles are laid out from JSON fields and compared in screen pixels, with the origin at the
 * lower left and y upward. The tests go from one element in a 720 x 1280 canvas, through the
 * canvas scale on other screen sizes, to children that inherit position and scale from a parent.
 * The last one checks which elements take part in layout at all. Results are valid after a layout,
 * so tests that ask the event system directly call it first.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangleInItsCanvas) {
    // The size is the span between the anchors plus sizeDelta: stretched over the canvas, -20 and
    // -40 give 700 x 1240, and the centred pivot leaves margins of 10 and 20. With equal anchors
    // the span is 0 and the pivot is placed at the anchor plus the offset: for the top left case
    // the upper edge is at 1280 - 20 = 1260, so y is 1260 - 50 = 1210.
    struct Case {
        const char* fields;
        Rect expected;
    } cases[] = {
        {R"("sizeDelta": [100, 50])", {310, 615, 100, 50}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", {0, 0, 720, 1280}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -40])", {10, 20, 700, 1240}},
        {R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [10, -20],
            "sizeDelta": [100, 50])",
         {10, 1210, 100, 50}},
        {R"("anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-5, 5],
            "sizeDelta": [40, 30])",
         {675, 5, 40, 30}},
        {R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100])",
         {0, 1180, 720, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        UiScene ui(CanvasObject("Canvas", Element("E", c.fields)));
        ExpectRect(ui.RectOf("Canvas/E"), c.expected);
        ExpectRect(ui.RectOf("Canvas"), {0, 0, 720, 1280});
    }
}

TEST(RectTransform, CanvasScalesWithWidthHeightOrABlendOfBoth) {
    // A match of 0 takes the width ratio to 720 and 1 the height ratio to 1280. Values between
    // blend by powers: at 720 x 1920 the ratios are 1 and 1.5, and halfway is the square root of
    // 1.5, about 1.2247, not the mean 1.25.
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1440, 2560}, 0, 2},
        {{1440, 2560}, 1, 2},
        {{720, 1920}, 0, 1},
        {{720, 1920}, 1, 1.5f},
        {{720, 1920}, 0.5f, 1.2247449f},
        {{360, 1280}, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        std::string canvas = R"("matchWidthOrHeight": )" + std::to_string(c.match);
        UiScene ui(CanvasObject("Canvas",
                                Element("Label", R"("anchoredPosition": [10, 0], "sizeDelta": [100, 40])",
                                        R"({"type": "Text", "fontSize": 20})"),
                                canvas),
                   c.screen);
        Rect r = ui.RectOf("Canvas/Label");
        EXPECT_NEAR(r.width, 100 * c.scale, 0.01f);
        EXPECT_NEAR(r.height, 40 * c.scale, 0.01f);
        // The offset of 10 is in canvas units and scales like the sizes, while the anchor stays at
        // half the real screen width.
        EXPECT_NEAR(r.Center().x, c.screen.x / 2 + 10 * c.scale, 0.01f);
        EXPECT_NEAR(ui.Get<Text>("Canvas/Label").PixelFontSize(), 20 * c.scale, 0.01f);
    }
}

TEST(RectTransform, AnExpandingCanvasKeepsTheWholeReferenceOnEveryScreenShape) {
    // Expanding uses the smaller of the two ratios, and the match value has no say. At 1280 x 720
    // they are 1.78 and 0.5625, so 0.5625 is used. At 720 x 1560 matching the height would give
    // about 1.22 and make the bar some 878 pixels wide on a screen of 720.
    struct Case {
        Vec2 screen;
        float scale;
    } cases[] = {
        {{720, 1280}, 1}, {{720, 1560}, 1}, {{960, 1280}, 1}, {{1280, 720}, 0.5625f}, {{1440, 3360}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        UiScene ui(CanvasObject("Canvas", Element("Top", R"("anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                           "pivot": [0.5, 1], "sizeDelta": [720, 100])"),
                                R"("expand": true, "matchWidthOrHeight": 1)"),
                   c.screen);
        Rect r = ui.RectOf("Canvas/Top");
        EXPECT_NEAR(r.width, 720 * c.scale, 0.01f);
        // The bar stays at the real top edge, also where the screen is taller than the scaled
        // reference.
        EXPECT_NEAR(r.y + r.height, c.screen.y, 0.01f);
        EXPECT_LE(r.width, c.screen.x + 0.01f);
    }
}

TEST(RectTransform, ChildrenFollowTheirParentAndItsLocalScale) {
    UiScene ui(CanvasObject(
        "Canvas", Element("Panel", R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "anchoredPosition": [100, 200], "sizeDelta": [300, 400])",
                          "",
                          Element("Corner", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "sizeDelta": [50, 20])") +
                              "," + Element("Fill", R"("anchorMin": [0, 0], "anchorMax": [1, 1],
                                                      "sizeDelta": [-10, -10])"))));
    // The panel's upper right corner is (400, 600); the child hangs from it, at 400 - 50 and 600 -
    // 20.
    ExpectRect(ui.RectOf("Canvas/Panel/Corner"), {350, 580, 50, 20});
    ExpectRect(ui.RectOf("Canvas/Panel/Fill"), {105, 205, 290, 390});

    // Scaling about the pivot (the lower left corner) doubles the panel and everything in it.
    ui["Canvas/Panel"].GetTransform().localScale = {2, 2, 1};
    ExpectRect(ui.RectOf("Canvas/Panel"), {100, 200, 600, 800});
    // The panel's corner is now at (700, 1000) and the child is 100 x 40, which puts it at (600,
    // 960).
    ExpectRect(ui.RectOf("Canvas/Panel/Corner"), {600, 960, 100, 40});
    EXPECT_FLOAT_EQ(ui.Get<RectTransform>("Canvas/Panel/Corner").PixelScale(), 2);
}

TEST(RectTransform, HiddenElementsAreNotLaidOut) {
    // Covers two ways to be hidden: an inactive element, and an active one inside a disabled
    // canvas.
    UiScene ui(CanvasObject("Canvas", Element("Shown", "") + "," + Element("Hidden", "", "", "", false)) +
               "," + CanvasObject("Off", Element("Inside", ""), R"("enabled": false)"));
    ui.UI().Layout();
    EXPECT_TRUE(ui.UI().IsShown(ui.Get<RectTransform>("Canvas/Shown")));
    EXPECT_FALSE(ui.UI().IsShown(ui.Get<RectTransform>("Canvas/Hidden")));
    EXPECT_FALSE(ui.UI().IsShown(ui.Get<RectTransform>("Off/Inside")));

    ui["Canvas/Hidden"].SetActive(true);
    // The answer comes from the last layout, so an activated element needs a new one to count as
    // shown.
    ui.UI().Layout();
    EXPECT_TRUE(ui.UI().IsShown(ui.Get<RectTransform>("Canvas/Hidden")));
}
