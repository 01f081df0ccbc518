/*
 * A scene with a picker, its square, hue strip and swatch is driven by code, pointer and keyboard,
 * and the colour is read back from the picker and from the images it tints. The picker's state is
 * hue, saturation and value, not red, green and blue, which is why several tests look at greys and
 * edges, where a colour alone does not determine all three. Pointer and key input passes through
 * the scene's event system, except where a test calls OnKey for its return value.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/render/HtmlColor.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace ui_test;
using engine::Color;
using engine::InputEvent;

namespace {

// A square of 400 x 400 at the centre of a 720 x 1280 screen, over a strip of 400 x 40 below it.
std::string Picker() {
    // The canvas centre is (360, 640), so the square spans y 540 to 940 and the strip 460 to 500.
    // They do not overlap, and a press lands on one of them alone.
    std::string square =
        Element("Square", R"("anchoredPosition": [0, 100], "sizeDelta": [400, 400])", R"({"type": "Image"})",
                Element("Handle", R"("sizeDelta": [30, 30])", R"({"type": "Image"})"));
    std::string strip = Element("Strip", R"("anchoredPosition": [0, -160], "sizeDelta": [400, 40])",
                                R"({"type": "Image"})", Element("Knob", R"("sizeDelta": [20, 50])"));
    std::string swatch =
        Element("Swatch", R"("anchoredPosition": [0, -260], "sizeDelta": [80, 80])", R"({"type": "Image"})");
    // The square serves twice: as the area that takes the pointer and as the image that shows the
    // pure hue.
    std::string picker = Element("Picker", R"("sizeDelta": [720, 1280])",
                                 R"({"type": "ColorPicker", "squareArea": "Canvas/Picker/Square",
        "squareHue": "Canvas/Picker/Square", "squareHandle": "Canvas/Picker/Square/Handle",
        "hueArea": "Canvas/Picker/Strip", "hueHandle": "Canvas/Picker/Strip/Knob",
        "preview": "Canvas/Picker/Swatch"})",
                                 square + "," + strip + "," + swatch);
    return CanvasObject("Canvas", picker);
}

// The tolerance absorbs float rounding on the way through hue, saturation and value; it is far
// below one 8-bit step of about 0.004.
void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5);
    EXPECT_NEAR(got.g, want.g, 1e-5);
    EXPECT_NEAR(got.b, want.b, 1e-5);
    EXPECT_NEAR(got.a, want.a, 1e-5);
}

}  // namespace

TEST(ColorPicker, GivesBackTheColourItWasSet) {
    UiScene s(Picker());
    auto& picker = s.Get<engine::ColorPicker>("Canvas/Picker");
    for (const char* html : {"#6F6F6FFF", "#FF0000", "#00FF00", "#0000FF", "#FFFFFF", "#000000", "#E07A5F",
                             "#3D405B80", "#81B29A"}) {
        Color c = *engine::ParseHtmlColor(html);
        picker.SetColor(c);
        ExpectColor(picker.GetColor(), c);
        // Characters 1 to 6 are the colour digits, without the hash and without the alpha digits
        // that two of the texts carry.
        EXPECT_EQ(engine::HtmlColorRGB(picker.GetColor()), std::string(html).substr(1, 6)) << html;
    }
    // The swatch shows the last colour of the loop, whose alpha is 1 because its text gives none.
    ExpectColor(s.Get<engine::Image>("Canvas/Picker/Swatch").color, *engine::ParseHtmlColor("#81B29A"));
}

TEST(ColorPicker, AGreyKeepsTheHueThatThePlayerChose) {
    UiScene s(Picker());
    auto& picker = s.Get<engine::ColorPicker>("Canvas/Picker");
    picker.SetHsv(0.6f, 1, 1);
    // A grey has no hue of its own. Taking it as 0 would turn the square red and lose the player's
    // choice.
    picker.SetColor({0.5f, 0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(picker.Hue(), 0.6f);
    EXPECT_FLOAT_EQ(picker.Saturation(), 0);
    // Hue 0.6 is 3.6 sixths round the circle, between cyan and blue: red is 0, blue is 1 and green
    // has fallen to 1 - 0.6 = 0.4.
    ExpectColor(s.Get<engine::Image>("Canvas/Picker/Square").color, {0, 0.4f, 1, 1});
}

TEST(ColorPicker, ThePointerPicksInTheSquareAndOnTheStrip) {
    UiScene s(Picker());
    auto& picker = s.Get<engine::ColorPicker>("Canvas/Picker");
    // The grey leaves a new picker at hue 0, so full saturation and value will give pure red.
    picker.SetColor({0.5f, 0.5f, 0.5f, 1});
    std::vector<Color> announced;
    picker.onColorChanged.AddListener(
        engine::SceneEvent<Color>::Handler::Closure([&](Color c) { announced.push_back(c); }));

    engine::Rect square = s.RectOf("Canvas/Picker/Square");
    // Dragged from the middle of the square out past its upper right corner: full saturation and value.
    s.Inject(InputEvent::Kind::PointerDown, square.Center());
    s.Frames(1);
    // The point is 80 pixels beyond both edges. The drag goes on outside the square, with the
    // result held at its corner.
    s.Inject(InputEvent::Kind::PointerMove, {square.x + square.width + 80, square.y + square.height + 80});
    s.Frames(1);
    s.Inject(InputEvent::Kind::PointerUp, {square.x + square.width + 80, square.y + square.height + 80});
    s.Frames(1);
    EXPECT_EQ(engine::HtmlColorRGB(picker.GetColor()), "FF0000");
    ASSERT_FALSE(announced.empty());
    ExpectColor(announced.back(), {1, 0, 0, 1});
    // The handle has been moved, but its screen rectangle is up to date only after a layout.
    s.UI().Layout();
    EXPECT_EQ(s.Get<engine::RectTransform>("Canvas/Picker/Square/Handle").ScreenRect().Center(),
              (engine::Vec2{square.x + square.width, square.y + square.height}));

    engine::Rect strip = s.RectOf("Canvas/Picker/Strip");
    // A third of the strip's width is hue 1/3, which is green at full saturation and value.
    s.Tap({strip.x + strip.width / 3, strip.Center().y});
    EXPECT_NEAR(picker.Hue(), 1.0f / 3, 1e-3);
    EXPECT_EQ(engine::HtmlColorRGB(picker.GetColor()), "00FF00");
    EXPECT_FLOAT_EQ(picker.Saturation(), 1) << "the strip leaves the square alone";
}

TEST(ColorPicker, TheKeyboardMovesTheSquareHandleThenTheHue) {
    UiScene s(Picker());
    auto& picker = s.Get<engine::ColorPicker>("Canvas/Picker");
    // Each arrow press moves the handle by 0.05, so Right and Up take both values from 0.5 to
    // 0.55.
    picker.SetHsv(0, 0.5f, 0.5f);
    s.UI().SetSelectedGameObject(&s["Canvas/Picker"]);
    s.Key(engine::Key::Right);
    s.Key(engine::Key::Up);
    EXPECT_NEAR(picker.Saturation(), 0.55f, 1e-5);
    EXPECT_NEAR(picker.Value(), 0.55f, 1e-5);
    s.Key(engine::Key::Return);
    EXPECT_EQ(picker.KeyboardPart(), engine::ColorPicker::Part::Hue);
    s.Key(engine::Key::Left);
    // One press is 1/36 of the circle; from 0 it goes to -1/36, which wraps to 35/36.
    EXPECT_NEAR(picker.Hue(), 35.0f / 36, 1e-5) << "the hue wraps round past red";
    EXPECT_NEAR(picker.Saturation(), 0.55f, 1e-5);
    EXPECT_EQ(s.UI().CurrentSelected(), &s["Canvas/Picker"]) << "arrows stay in the picker";

    s.Key(engine::Key::Return);
    // The second Return gave the arrows back to the square. At value 0 Down has nowhere to go, so
    // OnKey reports the key as unused, while Up can still move.
    picker.SetHsv(0, 1, 0);
    EXPECT_FALSE(picker.OnKey(engine::Key::Down)) << "at the bottom edge the key is left to the focus";
    EXPECT_TRUE(picker.OnKey(engine::Key::Up));
}

TEST(ColorPicker, HtmlTextThatIsNoColourChangesNothing) {
    UiScene s(Picker());
    auto& picker = s.Get<engine::ColorPicker>("Canvas/Picker");
    ASSERT_TRUE(picker.SetHtmlColor("#FF0000"));
    // The text is refused as a whole, so the red set before it stays.
    EXPECT_FALSE(picker.SetHtmlColor("#XYZ"));
    EXPECT_EQ(engine::HtmlColorRGB(picker.GetColor()), "FF0000");
}
