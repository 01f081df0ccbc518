/*
 * Drives pointer and key events through a small scene and checks which object receives them and in
 * what order. World() builds the scene as JSON from Box() and Probe(); events are injected into
 * the engine's input and take effect when a frame runs. PointerProbe components write the calls
 * they get into one static list, which TakeCalls() reads and empties. That list outlives a single
 * test, so tests that compare it empty it first.
 */
#include <gtest/gtest.h>

#include "../ui/UiScene.h"
#include "engine/core/Delegate.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

/// Writes down the pointer calls it gets, as "tag:call".
class PointerProbe : public Behaviour {
  public:
    // One list for all probes, so the order of calls across different objects can be compared as
    // well.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    // Keeps the movement from the latest OnBeginDrag; TakeCalls does not reset it.
    static float beginDeltaX;

    std::string tag;
    bool HandlesPointer() const override { return true; }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    // Records whether the event was still marked as dragging, which tells a plain click from one
    // that ends a drag.
    void OnPointerClick(const PointerEvent& e) override { Note(e.dragging ? "click-after-drag" : "click"); }
    void OnBeginDrag(const PointerEvent& e) override {
        beginDeltaX = e.delta.x;
        Note("begin");
    }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

  private:
    void Note(const std::string& call) { Calls().push_back(tag + ":" + call); }
};
float PointerProbe::beginDeltaX = 0;

// Registration runs before the tests start, so that scene JSON can name this type and fill in its
// tag.
const auto probeType = Reflect<PointerProbe>("PointerProbe").Field("tag", &PointerProbe::tag);

// Builds a JSON object with a 2 x 2 collider, 200 x 200 pixels on this screen. The extra text goes
// straight after the last component, so it has to begin with a comma, as Probe() does; children is
// a list without its brackets.
std::string Box(const std::string& name, float x, float y, int order, const std::string& extra = "",
                const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]},
              {"type": "SpriteRenderer", "sortingOrder": )" +
           std::to_string(order) + "}" + extra + R"(], "children": [)" + children + "]}";
}

std::string Probe(const std::string& tag) {
    return R"(, {"type": "PointerProbe", "tag": ")" + tag + R"("})";
}

/// One screen pixel is 0.01 world units; the screen centre (360, 640) is the world origin. Top lies over
/// Under at the origin; Board (a handler without a collider) holds Child at (-3, 0); a bar of UI along the
/// bottom covers Hidden.
std::string World() {
    // An orthographic size of 6.4 is half the view's height, so 12.8 units span 1280 pixels.
    // Hidden at y = -5.5 lies at pixel 640 - 550 = 90, inside the bar's 200 pixels.
    return R"({"name": "Camera", "position": [0, 0, -10],
               "components": [{"type": "Camera", "orthographicSize": 6.4}]},)" +
           Box("Under", 0, 0, 1, Probe("under")) + "," + Box("Top", 0, 0, 3, Probe("top")) + "," +
           R"({"name": "Board", "components": [{"type": "PointerProbe", "tag": "board"}], "children": [)" +
           Box("Child", -3, 0, 0) + "]}," + Box("Hidden", 0, -5.5f, 9, Probe("hidden")) + "," +
           CanvasObject("Canvas",
                        Element("Bar", R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                   "sizeDelta": [0, 200])",
                                R"({"type": "Image"}, {"type": "Button"})"));
}

std::string TargetName(UiScene& ui, Vec2 at) {
    SceneObject* o = ui->GetInput().Pointer().TargetAt(at);
    return o ? o->name : "none";
}

// Hands over the calls so far and leaves the list empty, so each comparison sees only what came
// since the last one.
std::vector<std::string> TakeCalls() {
    return std::exchange(PointerProbe::Calls(), {});
}

}  // namespace

TEST(PointerRouting, UiFirstThenTheTopmostColliderThenTheNearestHandler) {
    UiScene ui(World());
    EXPECT_EQ(TargetName(ui, {360, 640}), "Top");
    // Pixel 60 is world x = -3, where Child's collider is hit; Child has no handler, so its parent
    // Board is the target.
    EXPECT_EQ(TargetName(ui, {60, 640}), "Board");
    EXPECT_EQ(TargetName(ui, {360, 90}), "Bar");
    // This is world point (3.4, 3.6), which no collider or UI element covers.
    EXPECT_EQ(TargetName(ui, {700, 1000}), "none");

    ui.Get<SpriteRenderer>("Top").sortingOrder = 0;
    EXPECT_EQ(TargetName(ui, {360, 640}), "Under");
    // Same order: the later in the hierarchy lies on top.
    ui.Get<SpriteRenderer>("Under").sortingOrder = 0;
    EXPECT_EQ(TargetName(ui, {360, 640}), "Top");
    // The topmost collider decides even when nothing on it takes the pointer any more.
    ui.Get<PointerProbe>("Top").SetEnabled(false);
    EXPECT_EQ(TargetName(ui, {360, 640}), "none");
}

TEST(PointerRouting, ButtonClickThroughInjectedEvents) {
    UiScene ui(World());
    int clicks = 0;
    // The closure refers to a local counter, so it must not be called after the test returns.
    ui.Get<Button>("Canvas/Bar").onClick.AddListener(Delegate<void()>::Closure([&] { ++clicks; }));
    ui.Tap({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.UI().CurrentSelected(), &ui["Canvas/Bar"]);

    // Released off the button: no click. A press on the world takes the selection away.
    ui.Inject(InputEvent::Kind::PointerDown, {100, 50});
    // The bar is 200 pixels high, so a release at y = 500 is well above it.
    ui.Inject(InputEvent::Kind::PointerUp, {100, 500});
    ui.Frames(1);
    EXPECT_EQ(clicks, 1);
    // The centre holds Top, a world object and no UI element, so the press clears the selected
    // button.
    ui.Tap({360, 640});
    EXPECT_EQ(ui.UI().CurrentSelected(), nullptr);
}

TEST(PointerRouting, DragBeginsPastTheThresholdAndTheClickThatEndsItSaysSo) {
    struct Case {
        std::vector<float> moves;
        std::vector<std::string> calls;
    } cases[] = {
        {{}, {"top:enter", "top:down", "top:up", "top:click"}},
        {{5, 9}, {"top:enter", "top:down", "top:up", "top:click"}},
        {{5, 12, 20},
         {"top:enter", "top:down", "top:begin", "top:drag", "top:drag", "top:up", "top:click-after-drag",
          "top:end"}},
        // Released off the piece: the drag ends without a click.
        {{150}, {"top:enter", "top:down", "top:exit", "top:begin", "top:drag", "top:up", "top:end"}},
    };
    // The cases place the drag threshold between 9 and 12 pixels of movement. With moves 5, 12 and
    // 20 the event at 12 gives both begin and drag, and the one at 20 a further drag. A move of
    // 150 is 1.5 units, past Top's half width of 1, so exit comes first and no click follows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves.size());
        UiScene ui(World());
        TakeCalls();
        ui.Inject(InputEvent::Kind::PointerDown, {360, 640});
        for (float dx : c.moves)
            ui.Inject(InputEvent::Kind::PointerMove, {360 + dx, 640});
        // Releases where the last move ended, so the release adds no movement; back() must not be
        // called on an empty list.
        ui.Inject(InputEvent::Kind::PointerUp, {360 + (c.moves.empty() ? 0 : c.moves.back()), 640});
        ui.Frames(1);
        EXPECT_EQ(TakeCalls(), c.calls);
    }
}

TEST(PointerRouting, TheFirstEventOfADragCarriesItsMovement) {
    UiScene ui(World());
    ui.Inject(InputEvent::Kind::PointerDown, {360, 640});
    ui.Inject(InputEvent::Kind::PointerMove, {354, 640});
    ui.Inject(InputEvent::Kind::PointerMove, {346, 640});
    ui.Frames(1);
    // The first move of 6 pixels is too short to begin a drag, the second brings the total to 14.
    // The event then carries its own step, 346 - 354 = -8, not the total.
    EXPECT_FLOAT_EQ(PointerProbe::beginDeltaX, -8);
}

TEST(PointerRouting, HoverFollowsWhatMovesUnderAStillPointer) {
    UiScene ui(World());
    TakeCalls();  // what an earlier test of this process left
    // Sends one move, runs the frame that handles it and returns only the calls it caused.
    auto moveTo = [&](Vec2 at) {
        ui.Inject(InputEvent::Kind::PointerMove, at);
        ui.Frames(1);
        return TakeCalls();
    };
    using Calls = std::vector<std::string>;
    EXPECT_EQ(moveTo({700, 1000}), Calls{});
    EXPECT_EQ(moveTo({700, 1000}), Calls{});

    // Top comes under the pointer, then leaves it again, while the pointer only reports that it is there.
    ui["Top"].GetTransform().localPosition = {3.4f, 3.6f, 0};
    EXPECT_EQ(moveTo({700, 1000}), Calls{"top:enter"});
    // A press and a release at that point in one frame both find it.
    ui.Inject(InputEvent::Kind::PointerDown, {700, 1000});
    ui.Inject(InputEvent::Kind::PointerUp, {700, 1000});
    ui.Frames(1);
    EXPECT_EQ(TakeCalls(), (Calls{"top:down", "top:up", "top:click"}));
    ui["Top"].GetTransform().localPosition = {0, 0, 0};
    EXPECT_EQ(moveTo({700, 1000}), Calls{"top:exit"});
}

TEST(PointerRouting, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    UiScene ui(World());
    int clicks = 0;
    ui.Get<Button>("Canvas/Bar").onClick.AddListener(Delegate<void()>::Closure([&] { ++clicks; }));
    TakeCalls();
    // The last argument is the finger's id. Finger 1 presses, moves and lifts while finger 0 is
    // down, and neither the button nor the probes may notice.
    ui.Inject(InputEvent::Kind::PointerDown, {360, 640}, 0);
    ui.Inject(InputEvent::Kind::PointerDown, {100, 50}, 1);
    ui.Inject(InputEvent::Kind::PointerMove, {300, 640}, 1);
    ui.Inject(InputEvent::Kind::PointerUp, {100, 50}, 1);
    ui.Inject(InputEvent::Kind::PointerUp, {360, 640}, 0);
    ui.Frames(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"top:enter", "top:down", "top:up", "top:click"}));
    EXPECT_EQ(clicks, 0);

    // The same finger id works once finger 0 is up, so it was the held finger and not the id that
    // blocked it.
    ui.Tap({100, 50}, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerRouting, ScreenPointOfUiAndWorldObjects) {
    UiScene ui(World());
    auto bar = ui->GetInput().ScreenPointOf(ui["Canvas/Bar"]);
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->x, 360);
    // The answer is the middle of the bar, half of 200, although its pivot is at the bottom edge.
    EXPECT_FLOAT_EQ(bar->y, 100);
    auto child = ui->GetInput().ScreenPointOf(ui["Board/Child"]);
    ASSERT_TRUE(child);
    EXPECT_NEAR(child->x, 60, 1e-3);
    EXPECT_NEAR(child->y, 640, 1e-3);

    ui["Canvas"].SetActive(false);
    // An object under an inactive canvas has no screen point, and a world object has none without
    // an active camera.
    EXPECT_FALSE(ui->GetInput().ScreenPointOf(ui["Canvas/Bar"]));
    ui["Camera"].SetActive(false);
    EXPECT_FALSE(ui->GetInput().ScreenPointOf(ui["Board/Child"]));
}

TEST(Keyboard, KeysGoDownForOneFrameAndStayHeldUntilReleased) {
    UiScene ui(World());
    Input& input = ui->GetInput();
    input.Inject({.kind = InputEvent::Kind::KeyDown, .key = Key::Escape});
    ui.Frames(1);
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    // A second frame without new events ends the "went down" state but not the "held" state.
    ui.Frames(1);
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    input.Inject({.kind = InputEvent::Kind::KeyUp, .key = Key::Escape});
    ui.Frames(1);
    EXPECT_TRUE(input.GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.GetKey(Key::Escape));
}

TEST(PointerRouting, InputReachesAComponentOnlyOnceItHasStarted) {
    UiScene ui(World());
    SceneObject& fresh = ui->GetScenes().CreateObject("Fresh");
    // World (3, 3) is pixel (660, 940), the point tapped below.
    fresh.GetTransform().localPosition = {3, 3, 0};
    fresh.AddComponent<BoxCollider2D>();
    fresh.AddComponent<PointerProbe>()->tag = "fresh";
    TakeCalls();
    // The first frame's input comes before the new component's start: it reaches nothing.
    ui.Tap({660, 940});
    ui.Frames(1);
    EXPECT_TRUE(TakeCalls().empty());
    ui.Tap({660, 940});
    ui.Frames(1);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"fresh:enter", "fresh:down", "fresh:up", "fresh:click"}));
}
