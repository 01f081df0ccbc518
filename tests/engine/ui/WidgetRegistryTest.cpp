#include <functional>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

const Vec2 kCentre{360, 640};

std::string ButtonElement(const std::string& name, const std::string& rect, bool active = true,
                          const std::string& image = R"({"type": "Image"})") {
    return Element(name, rect, image + R"(, {"type": "Button"})", "", active);
}

/// Back fills the screen; Front lies over its centre; the covers come later, so on top of both: Cover is
/// hidden, Aside lies off the centre and Faint's image is disabled.
std::string Stack() {
    return CanvasObject(
        "Canvas", ButtonElement("Back", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])") +
                      "," + ButtonElement("Front", R"("sizeDelta": [200, 200])") + "," +
                      ButtonElement("Cover", R"("sizeDelta": [100, 100])", false) + "," +
                      ButtonElement("Aside", R"("anchoredPosition": [300, 500], "sizeDelta": [100, 100])") +
                      "," +
                      ButtonElement("Faint", R"("sizeDelta": [100, 100])", true,
                                    R"({"type": "Image", "enabled": false})"));
}

/// Taps twice at the same point within one frame and names the objects clicked.
std::vector<std::string> TwoTapsInOneFrame(UiScene& ui, Vec2 at) {
    std::vector<std::string> clicked;
    for (const char* name : {"Back", "Front", "Cover", "Aside", "Faint"}) {
        std::string n = name;
        ui.Get<Button>("Canvas/" + n).onClick.AddListener(Delegate<void()>::Closure([&clicked, n] {
            clicked.push_back(n);
        }));
    }
    for (int i = 0; i < 2; ++i) {
        ui.Inject(InputEvent::Kind::PointerDown, at);
        ui.Inject(InputEvent::Kind::PointerUp, at);
    }
    ui.Frames(1);
    return clicked;
}

/// Counts the layouts that reach its object.
class LayoutCounter : public Selectable {
  public:
    static int& Count() {
        static int count = 0;
        return count;
    }
    void OnLayout() override { ++Count(); }
};

}  // namespace

TEST(WidgetRegistry, AClickThatChangesTheWidgetsDecidesWhatTheNextPressOfTheFrameHits) {
    struct Case {
        const char* what;
        std::function<void(UiScene&)> change;
        const char* secondHit;
    } cases[] = {
        {"front hidden", [](UiScene& ui) { ui["Canvas/Front"].SetActive(false); }, "Back"},
        {"front's image disabled", [](UiScene& ui) { ui.Get<Image>("Canvas/Front").SetEnabled(false); },
         "Back"},
        {"front moved away",
         [](UiScene& ui) {
             ui.Get<RectTransform>("Canvas/Front").anchoredPosition = {-300, 0};
         },
         "Back"},
        // Shown, the cover takes the press from Back, though its own calls begin with its first frame.
        {"cover shown", [](UiScene& ui) { ui["Canvas/Cover"].SetActive(true); }, nullptr},
        {"aside moved in", [](UiScene& ui) { ui.Get<RectTransform>("Canvas/Aside").anchoredPosition = {}; },
         "Aside"},
        {"faint's image enabled", [](UiScene& ui) { ui.Get<Image>("Canvas/Faint").SetEnabled(true); },
         "Faint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene ui(Stack());
        bool changed = false;
        ui.Get<Button>("Canvas/Front").onClick.AddListener(Delegate<void()>::Closure([&] {
            if (!changed)
                c.change(ui);
            changed = true;
        }));
        std::vector<std::string> expected{"Front"};
        if (c.secondHit)
            expected.push_back(c.secondHit);
        EXPECT_EQ(TwoTapsInOneFrame(ui, kCentre), expected);
    }
}

TEST(WidgetRegistry, OverlappingWidgetsStackInHierarchyOrderWhateverOrderTheyWereEnabledIn) {
    UiScene ui(
        CanvasObject("Canvas", Element("First", R"("sizeDelta": [200, 200])", R"({"type": "Image"})") + "," +
                                   Element("Second", R"("sizeDelta": [200, 200])", R"({"type": "Image"})")));
    auto hit = [&] {
        Graphic* g = ui.UI().Raycast(kCentre);
        return g ? g->Owner().name : "none";
    };
    EXPECT_EQ(hit(), "Second");

    // Enabled again, First registers after Second but stays below it.
    ui.Get<Image>("Canvas/First").SetEnabled(false);
    ui.Get<Image>("Canvas/First").SetEnabled(true);
    ui["Canvas/First"].SetActive(false);
    ui["Canvas/First"].SetActive(true);
    EXPECT_EQ(hit(), "Second");

    // Moved to the end of its siblings, it comes on top, and is drawn last.
    ui["Canvas/First"].SetParent(nullptr);
    ui["First"].SetParent(&ui["Canvas"]);
    EXPECT_EQ(hit(), "First");
    ui.UI().Layout();
    ASSERT_EQ(ui.UI().DrawList().size(), 2u);
    EXPECT_EQ(ui.UI().DrawList().back()->Owner().name, "First");
}

TEST(WidgetRegistry, ARectangleAddedOrDestroyedOnItsOwnIsLaidOutByTheNextLayout) {
    UiScene ui(CanvasObject(
        "Canvas", Element("Panel", R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                      "sizeDelta": [100, 100])",
                          "", Element("Corner", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                               "sizeDelta": [10, 10])")) +
                      R"(, {"name": "Plain"})"));
    EXPECT_EQ(ui.RectOf("Canvas/Panel/Corner").x, 90);

    // Without its rectangle the panel passes the whole screen on to what lies below it.
    Destroy(ui.Get<RectTransform>("Canvas/Panel"));
    ui.Frames(1);
    EXPECT_EQ(ui.RectOf("Canvas/Panel/Corner").x, 710);

    auto* added = ui["Canvas/Plain"].AddComponent<RectTransform>();
    ui.UI().Layout();
    EXPECT_TRUE(ui.UI().IsShown(*added));
    EXPECT_EQ(added->ScreenRect().width, 100);
}

TEST(WidgetRegistry, TheInputsQueriesShareOneLayoutUntilAHandlerRuns) {
    UiScene ui(CanvasObject("Canvas", ButtonElement("Front", R"("sizeDelta": [200, 200])")));
    ui["Canvas/Front"].AddComponent<LayoutCounter>();
    ui.Frames(1);
    int& count = LayoutCounter::Count();

    // One layout for drawing in a frame without events.
    count = 0;
    ui.Frames(1);
    EXPECT_EQ(count, 1);

    // Moves that meet no handler: one layout for the events, one for drawing.
    count = 0;
    for (int i = 0; i < 5; ++i)
        ui.Inject(InputEvent::Kind::PointerMove, {5.0f + static_cast<float>(i), 5});
    ui.Frames(1);
    EXPECT_EQ(count, 2);

    // Entering Front and then Back runs handlers: each next move lays out again.
    count = 0;
    ui.Inject(InputEvent::Kind::PointerMove, kCentre);
    ui.Inject(InputEvent::Kind::PointerMove, {5, 5});
    ui.Inject(InputEvent::Kind::PointerMove, {6, 5});
    ui.Frames(1);
    EXPECT_EQ(count, 4);
}
