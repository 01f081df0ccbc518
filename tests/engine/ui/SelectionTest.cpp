/*
 * Checks how the event system keeps a selected control and how keys act on it. Tests build a
 * canvas of five buttons from JSON, set the selection directly or through firstSelected, and send
 * keys that run one frame each. Results are read as the name of the selected object or as the
 * names that clicked buttons leave in CallLog. That log is static and outlives a scene, so tests
 * that read it clear it first.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Button.h"

using namespace engine;
using ui_test::CallLog;
using ui_test::CanvasObject;
using ui_test::ClickSays;
using ui_test::Element;
using ui_test::UiScene;

namespace {

// The name is also the text the click logs, so a log entry tells which button was pressed. Text in
// extra lands inside the Button object behind onClick and must therefore start with a comma.
std::string ButtonAt(const std::string& name, int x, int y, const std::string& extra = "") {
    return Element(name,
                   R"("anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
                       R"(], "sizeDelta": [100, 60])",
                   R"({"type": "Image"}, {"type": "Button", )" + ClickSays(name) + extra + "}");
}

/// Left, Middle and Right in a row, Below under Middle, Far further right below.
std::string Buttons() {
    // The Log root has to be in the scene because every button's onClick names it as target.
    return ui_test::LogObject() + "," +
           CanvasObject("Canvas", ButtonAt("Left", -200, 0) + "," + ButtonAt("Middle", 0, 0) + "," +
                                      ButtonAt("Right", 200, 0) + "," + ButtonAt("Below", 0, -300) + "," +
                                      ButtonAt("Far", 300, -150));
}

std::string Selected(UiScene& ui) {
    SceneObject* o = ui.UI().CurrentSelected();
    return o ? o->name : "none";
}

}  // namespace

TEST(Selection, FirstSelectedIsSelectedOnceWhenEventHandlingStarts) {
    UiScene ui(Buttons());
    ui.UI().firstSelected = &ui["Canvas/Middle"];
    EXPECT_EQ(Selected(ui), "none");
    // The scene had already run two frames before firstSelected was set, so this frame picks up a
    // later setting.
    ui.Frames(1);
    EXPECT_EQ(Selected(ui), "Middle");

    // Each setting applies once: a cleared selection stays clear.
    ui.UI().SetSelectedGameObject(nullptr);
    ui.Frames(1);
    EXPECT_EQ(Selected(ui), "none");

    // Set while something is selected, it waits for nothing and changes nothing.
    ui.UI().SetSelectedGameObject(&ui["Canvas/Left"]);
    ui.UI().firstSelected = &ui["Canvas/Right"];
    ui.Frames(1);
    EXPECT_EQ(Selected(ui), "Left");
}

TEST(Selection, EnterAndSpacePressTheSelectedButtonOnly) {
    UiScene ui(Buttons());
    CallLog::Calls().clear();
    ui.Key(Key::Return);
    EXPECT_TRUE(CallLog::Calls().empty());

    ui.UI().SetSelectedGameObject(&ui["Canvas/Middle"]);
    ui.Key(Key::Return);
    ui.Key(Key::Space);
    // Escape adds no entry: three keys leave two calls.
    ui.Key(Key::Escape);
    EXPECT_EQ(CallLog::Calls(), (std::vector<std::string>{"Middle", "Middle"}));

    ui.Get<Button>("Canvas/Middle").interactable = false;
    ui.Key(Key::Return);
    EXPECT_EQ(CallLog::Calls().size(), 2u);
}

// Nearest weighs both axes. Down from Middle at (0, 0) reaches Below at (0, -300), about 300 away,
// and not Far at (300, -150), about 335 away. Up from Middle finds nothing and keeps the
// selection.
TEST(Selection, ArrowsMoveToTheNearestControlInThatDirection) {
    struct Case {
        const char* from;
        Key key;
        const char* to;
    } cases[] = {
        {"Middle", Key::Left, "Left"}, {"Middle", Key::Right, "Right"}, {"Middle", Key::Down, "Below"},
        {"Middle", Key::Up, "Middle"}, {"Left", Key::Right, "Middle"},  {"Below", Key::Right, "Far"},
        {"Right", Key::Down, "Far"},   {"Far", Key::Up, "Right"},       {"Below", Key::Up, "Middle"},
    };
    UiScene ui(Buttons());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << static_cast<int>(c.key));
        ui.UI().SetSelectedGameObject(&ui[std::string("Canvas/") + c.from]);
        ui.Key(c.key);
        EXPECT_EQ(Selected(ui), c.to);
    }
}

TEST(Selection, ArrowsSkipDisabledControlsAndStartAtTheFirstSelected) {
    UiScene ui(Buttons());
    ui.UI().SetSelectedGameObject(&ui["Canvas/Left"]);
    ui.Get<Button>("Canvas/Middle").interactable = false;
    ui.Key(Key::Right);
    EXPECT_EQ(Selected(ui), "Right");

    ui.UI().SetSelectedGameObject(nullptr);
    ui.Key(Key::Down);
    EXPECT_EQ(Selected(ui), "none");
    ui.UI().firstSelected = &ui["Canvas/Below"];
    ui.UI().SetSelectedGameObject(&ui["Canvas/Left"]);
    // This frame uses up the firstSelected setting while Left is selected. Below can then only
    // come from the Up key, not from the automatic selection at the start of a frame.
    ui.Frames(1);
    ui.UI().SetSelectedGameObject(nullptr);
    ui.Key(Key::Up);
    EXPECT_EQ(Selected(ui), "Below");
}

TEST(Selection, HidingTheSelectedControlClearsTheSelection) {
    UiScene ui(Buttons());
    ui.UI().SetSelectedGameObject(&ui["Canvas/Middle"]);
    EXPECT_EQ(ui.Get<Button>("Canvas/Middle").State(), Selectable::SelectionState::Selected);
    // No frame runs before the check, so the selection has to be cleared within SetActive itself
    // or by the time it is read.
    ui["Canvas/Middle"].SetActive(false);
    EXPECT_EQ(Selected(ui), "none");
    CallLog::Calls().clear();
    ui.Key(Key::Return);
    EXPECT_TRUE(CallLog::Calls().empty());
}
