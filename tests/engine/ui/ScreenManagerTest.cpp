/*
 * A whole engine is started on in-memory files with three screens and one popup template, and the
 * manager is asked to switch screens and to open and close popups. A switch swaps the active
 * objects at once; the fade and rise of the new screen then run over the following frames, so the
 * tests step frames to look at its start, middle and end. Popups are copies placed under the
 * canvas, and several can be open together. Requests for unknown names fail and leave a log line.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Popup.h"
#include "engine/ui/ScreenManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
using ui_test::Element;

namespace {

// The button's click calls Close on the Popup at the root of its own copy, so pressing it removes
// that copy and leaves the others.
const char* kNotice = R"({"template": {"name": "Notice", "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Popup"}, {"type": "Image"}],
  "children": [{"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]},
    {"type": "Image"}, {"type": "Button", "onClick": [{"target": ".", "type": "Popup", "method": "Close"}]}]}]}})";

std::string Scene() {
    // The resting height is 10 and not 0, so that a transition which ends at zero, or adds to the
    // position, can be told from one that returns to the place in the scene.
    const char* rect = R"("sizeDelta": [600, 600], "anchoredPosition": [0, 10])";
    // Home alone starts active. In the second screen a plain label comes before the input field,
    // so the first child and the first control are different objects.
    std::string screens = Element("Home", rect, R"({"type": "Image"})") + "," +
                          Element("Name", rect, R"({"type": "Image"})",
                                  Element("Label", rect, R"({"type": "Text"})") + "," +
                                      Element("Field", rect, R"({"type": "Image"}, {"type": "InputField"})") +
                                      "," + Element("Ok", rect, R"({"type": "Image"}, {"type": "Button"})"),
                                  false) +
                          "," + Element("Greeting", rect, R"({"type": "Image"})", "", false);
    std::string manager = R"({"name": "Screens", "components": [{"type": "ScreenManager",
        "screens": ["Canvas/Home", "Canvas/Name", "Canvas/Greeting"], "popups": ["templates/Notice.json"],
        "popupParent": "Canvas"}]})";
    return R"({"objects": [)" + ui_test::CanvasObject("Canvas", screens) + "," + manager + "]}";
}

// The engine member is built before the constructor body runs. The body clears the log, loads the
// scene and steps two frames, so each test starts from a loaded scene.
struct Screens {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Main"]})"},
                                   {"scenes/Main.json", Scene()},
                                   {"templates/Notice.json", kNotice}}};
    Screens() {
        engine::Log::Clear();
        e->GetScenes().LoadScene("Main");
        e.Frames(2);
    }
    // The path must exist, inactive objects included, because the result is dereferenced without a
    // check.
    engine::SceneObject& operator[](std::string_view path) {
        return *e->GetScenes().ActiveScene()->FindPath(path);
    }
    engine::ScreenManager& Manager() { return *(*this)["Screens"].GetComponent<engine::ScreenManager>(); }
    float Alpha(std::string_view path) { return engine::CanvasGroup::On((*this)[path]).alpha; }
    float Y(std::string_view path) {
        return (*this)[path].GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
};

}  // namespace

TEST(ScreenManager, ShowsANamedScreenInPlaceOfTheCurrentOneAfterAShortTransition) {
    Screens s;
    engine::ScreenManager& m = s.Manager();
    EXPECT_EQ(m.CurrentScreen(), &s["Canvas/Home"]);

    ASSERT_TRUE(m.ShowScreen("Name"));
    EXPECT_FALSE(s["Canvas/Home"].ActiveSelf());
    EXPECT_TRUE(s["Canvas/Name"].ActiveSelf());
    EXPECT_EQ(m.CurrentScreen(), &s["Canvas/Name"]);
    // No frame has run since the switch: the new screen is active but still transparent, and
    // starts below its resting place.
    EXPECT_LT(s.Alpha("Canvas/Name"), 0.01f);
    EXPECT_LT(s.Y("Canvas/Name"), 10);
    EXPECT_EQ(s.e->GetUI().CurrentSelected(), &s["Canvas/Name/Field"])
        << "the keyboard goes to its first control";

    // Six frames fall inside the transition, and the thirty after them are more than enough to end
    // it.
    s.e.Frames(6);
    float midway = s.Alpha("Canvas/Name");
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 1);
    s.e.Frames(30);
    EXPECT_FALSE(m.InTransition());
    EXPECT_FLOAT_EQ(s.Alpha("Canvas/Name"), 1);
    EXPECT_FLOAT_EQ(s.Y("Canvas/Name"), 10) << "the screen comes to rest where the scene put it";
}

TEST(ScreenManager, ASwitchDuringATransitionSettlesTheEarlierScreenFirst) {
    Screens s;
    engine::ScreenManager& m = s.Manager();
    m.ShowScreen("Name");
    // Two frames leave the screen partly raised when the next switch interrupts it.
    s.e.Frames(2);
    m.ShowScreen("Greeting");
    EXPECT_FALSE(s["Canvas/Name"].ActiveSelf());
    s.e.Frames(30);
    m.ShowScreen("Name");
    s.e.Frames(30);
    // If the interrupted height had been taken as the resting place, the screen would now stop
    // below 10.
    EXPECT_FLOAT_EQ(s.Y("Canvas/Name"), 10) << "no rise piles up from the interrupted transition";
    EXPECT_FLOAT_EQ(s.Alpha("Canvas/Name"), 1);
}

TEST(ScreenManager, AnUnknownScreenChangesNothingAndSaysSo) {
    Screens s;
    engine::ScreenManager& m = s.Manager();
    EXPECT_FALSE(m.ShowScreen("Settings"));
    EXPECT_EQ(m.CurrentScreen(), &s["Canvas/Home"]);
    EXPECT_TRUE(s["Canvas/Home"].ActiveSelf());
    EXPECT_EQ(engine::Log::Lines().back(), "ScreenManager: no screen named Settings");
}

TEST(ScreenManager, EachPopupIsAFreshCopyThatItsCloseControlRemoves) {
    Screens s;
    engine::ScreenManager& m = s.Manager();
    engine::SceneObject* first = m.ShowPopup("Notice");
    ASSERT_TRUE(first);
    engine::SceneObject* second = m.ShowPopup("Notice");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), &s["Canvas"]);
    EXPECT_EQ(m.OpenPopupCount(), 2u);
    s.e.Frames(20);
    EXPECT_FLOAT_EQ(engine::CanvasGroup::On(*second).alpha, 1) << "it has popped in";
    // The button is the one control in the popup, and the copy opened last has it selected.
    EXPECT_EQ(s.e->GetUI().CurrentSelected(), second->FindChild("Ok")) << "the newest popup takes the focus";

    // The reference turns empty when its object is destroyed, so it can be tested afterwards,
    // unlike the plain pointer.
    engine::Ref<engine::SceneObject> gone = second;
    second->FindChild("Ok")->GetComponent<engine::Button>()->Press();
    // A frame has to pass before the closed popup is checked as gone; the first copy stays open.
    s.e.Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(m.OpenPopupCount(), 1u);
    m.CloseTopPopup();
    s.e.Frames(1);
    EXPECT_EQ(m.OpenPopupCount(), 0u);
    // An unknown name gives a null result, so callers must check before using the popup.
    EXPECT_EQ(m.ShowPopup("Missing"), nullptr);
    EXPECT_EQ(engine::Log::Lines().back(), "ScreenManager: no popup named Missing");
}
