/*
 * Each test builds a box with one layout group and compares its children's screen rectangles with
 * values worked out by hand. Vertical, horizontal and grid groups share the same rules: children
 * keep their order, inactive ones take no room, and padding, spacing and alignment decide where
 * the block of children sits.
 */
#include <gtest/gtest.h>

#include "UiScene.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

/// A 300 x 400 container in the middle of the canvas, at (210, 440) on screen, with a layout group and
/// children of the given sizes; the third child is inactive.
std::string Container(const std::string& group) {
    // The second child has its pivot in a corner, to show that placement goes by the rectangle and
    // not by the pivot. The inactive one is larger than the box, so any room given to it would
    // show at once.
    std::string children = Element("A", R"("sizeDelta": [100, 50])") + "," +
                           Element("B", R"("sizeDelta": [80, 30], "pivot": [0, 0])") + "," +
                           Element("Off", R"("sizeDelta": [500, 500])", "", "", false) + "," +
                           Element("C", R"("sizeDelta": [60, 40])");
    return CanvasObject("Canvas", Element("Box", R"("sizeDelta": [300, 400])", group, children));
}

}  // namespace

TEST(LayoutGroup, PlacesActiveChildrenInOrder) {
    // The box reaches from (210, 440) to (510, 840), and stacking starts at the top. In the first
    // case A is at 840 - 20 - 50 = 770, B at 770 - 5 - 30 = 735 and C at 735 - 5 - 40 = 690. In
    // the last, three cells would need 320 of the 300 available, so two columns fit; they are 210
    // wide and start at 210 + 45 = 255. C keeps to the left column instead of being centred in its
    // row.
    struct Case {
        const char* group;
        Rect a, b, c;
    } cases[] = {
        {R"({"type": "VerticalLayoutGroup", "spacing": 5, "padding": {"left": 10, "top": 20}})",
         {220, 770, 100, 50},
         {220, 735, 80, 30},
         {220, 690, 60, 40}},
        {R"({"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter"})",
         {310, 660, 100, 50},
         {320, 620, 80, 30},
         {330, 570, 60, 40}},
        {R"({"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "LowerRight",
             "padding": {"right": 5, "bottom": 15}})",
         {245, 455, 100, 50},
         {355, 455, 80, 30},
         {445, 455, 60, 40}},
        {R"({"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10], "constraintCount": 2})",
         {210, 740, 100, 100},
         {320, 740, 100, 100},
         {210, 630, 100, 100}},
        {R"({"type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10],
             "childAlignment": "UpperCenter"})",
         {255, 740, 100, 100},
         {365, 740, 100, 100},
         {255, 630, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        UiScene ui(Container(c.group));
        // The first entry spells out the pair type, which the bare braces after it need.
        for (auto [path, expected] :
             {std::pair{"Canvas/Box/A", c.a}, {"Canvas/Box/B", c.b}, {"Canvas/Box/C", c.c}}) {
            SCOPED_TRACE(path);
            Rect r = ui.RectOf(path);
            EXPECT_NEAR(r.x, expected.x, 0.01f);
            EXPECT_NEAR(r.y, expected.y, 0.01f);
            EXPECT_NEAR(r.width, expected.width, 0.01f);
            EXPECT_NEAR(r.height, expected.height, 0.01f);
        }
    }
}

TEST(LayoutGroup, ActivatingAChildMakesRoomForIt) {
    UiScene ui(Container(R"({"type": "VerticalLayoutGroup"})"));
    EXPECT_FLOAT_EQ(ui.RectOf("Canvas/Box/C").y, 840 - 50 - 30 - 40);
    ui["Canvas/Box/Off"].SetActive(true);
    // The activated child goes in before C, by its place in the hierarchy, and pushes C to 220,
    // below the box's lower edge at 440: the group does not shrink or clip.
    EXPECT_FLOAT_EQ(ui.RectOf("Canvas/Box/C").y, 840 - 50 - 30 - 500 - 40);
}
