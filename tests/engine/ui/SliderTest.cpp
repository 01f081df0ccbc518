/*
 * Drives a slider built from JSON through SetValue, pointer events and arrow keys, and checks the
 * value it ends up with. The scene helper nests a fill and a handle in areas 20 px narrower than
 * the slider, so pointer positions map to values over 380 px rather than 400. Injected events act
 * only when a frame runs, while SetValue takes effect at once.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

/// A 400 x 40 slider in the middle of the canvas, (160, 620) on screen, whose handle area leaves 10 px each
/// side.
std::string SliderScene(const std::string& settings) {
    // The settings follow a comma, so they must hold at least one field or the JSON breaks. The
    // two paths must match the element names used below.
    std::string slider = R"({"type": "Slider", "fillRect": "Canvas/Slider/Fill Area/Fill",
                             "handleRect": "Canvas/Slider/Handle Area/Handle", )" +
                         settings + "}";
    std::string stretch = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0])";
    return CanvasObject(
        "Canvas", Element("Slider", R"("sizeDelta": [400, 40])", R"({"type": "Image"}, )" + slider,
                          Element("Fill Area", stretch, "",
                                  Element("Fill", R"("sizeDelta": [0, 0])", R"({"type": "Image"})")) +
                              "," +
                              Element("Handle Area", stretch, "",
                                      Element("Handle", R"("sizeDelta": [20, 0])", R"({"type": "Image"})"))));
}

}  // namespace

// A range may run backwards: with minValue 10 and maxValue 0, setting 12 gives 10 and setting 4
// stays 4. The cases without minValue start at 0, which is why -3 becomes 0.
TEST(Slider, ValuesAreClampedAndRoundedWithWholeNumbers) {
    struct Case {
        const char* settings;
        float set;
        float value;
    } cases[] = {
        {R"("maxValue": 10)", 5.5f, 5.5f},
        {R"("maxValue": 10)", -3, 0},
        {R"("maxValue": 10)", 12, 10},
        {R"("maxValue": 10, "wholeNumbers": true)", 2.4f, 2},
        {R"("maxValue": 10, "wholeNumbers": true)", 2.6f, 3},
        {R"("minValue": 10, "maxValue": 0)", 12, 10},
        {R"("minValue": 10, "maxValue": 0)", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.settings << " set " << c.set);
        UiScene ui(SliderScene(c.settings));
        auto& slider = ui.Get<Slider>("Canvas/Slider");
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value, c.value);
    }
}

TEST(Slider, AnnouncesOnlyChangesAndTheSceneValueIsClampedQuietly) {
    UiScene ui(SliderScene(R"("maxValue": 5, "value": 9)"));
    auto& slider = ui.Get<Slider>("Canvas/Slider");
    EXPECT_FLOAT_EQ(slider.value, 5);
    std::vector<float> seen;
    slider.onValueChanged.AddListener(Delegate<void(float)>::Closure([&](float v) { seen.push_back(v); }));
    slider.SetValue(2);
    slider.SetValue(2);
    slider.SetValue(7);
    slider.SetValue(8);
    // The second 2 changes nothing; 7 is clamped to 5 and announced as 5; 8 is clamped to 5 again
    // and stays silent.
    EXPECT_EQ(seen, (std::vector<float>{2, 5}));
}

TEST(Slider, PressingAndDraggingAlongTheHandleAreaSetTheValue) {
    UiScene ui(SliderScene(R"("maxValue": 10, "wholeNumbers": true)"));
    auto& slider = ui.Get<Slider>("Canvas/Slider");
    // The handle area spans x 170..550.
    ui.Inject(InputEvent::Kind::PointerDown, {170 + 380 * 0.75f, 640});
    ui.Frames(1);
    // Three quarters of 0 to 10 is 7.5, which rounds to 8; the move to 0.31 below gives 3.1 and so
    // 3.
    EXPECT_FLOAT_EQ(slider.value, 8);
    ui.Inject(InputEvent::Kind::PointerMove, {170 + 380 * 0.31f, 645});
    ui.Frames(1);
    EXPECT_FLOAT_EQ(slider.value, 3);
    // Here x is beyond both the slider and the 720 px wide screen, yet the drag begun by the press
    // goes on and ends at the maximum.
    ui.Inject(InputEvent::Kind::PointerMove, {900, 645});
    ui.Inject(InputEvent::Kind::PointerUp, {900, 645});
    ui.Frames(1);
    EXPECT_FLOAT_EQ(slider.value, 10);

    // The fill ends at the value and the handle is centred on it.
    slider.SetValue(5);
    // Half of 380 px is 190, and the handle's centre lies at 170 + 190 = 360.
    EXPECT_FLOAT_EQ(ui.RectOf("Canvas/Slider/Fill Area/Fill").width, 190);
    EXPECT_FLOAT_EQ(ui.RectOf("Canvas/Slider/Handle Area/Handle").Center().x, 360);
}

TEST(Slider, ArrowKeysStepTheSelectedSlider) {
    UiScene ui(SliderScene(R"("maxValue": 10, "value": 5)"));
    auto& slider = ui.Get<Slider>("Canvas/Slider");
    ui.UI().SetSelectedGameObject(&ui["Canvas/Slider"]);
    ui.Key(Key::Right);
    EXPECT_FLOAT_EQ(slider.value, 6);
    ui.Key(Key::Left);
    ui.Key(Key::Left);
    EXPECT_FLOAT_EQ(slider.value, 4);
    // Left and Right are spent on the value, one unit a press here, and the slider stays selected.
    EXPECT_EQ(ui.UI().CurrentSelected(), &ui["Canvas/Slider"]);
}
