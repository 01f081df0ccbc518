/*
 * Checks the order of lifecycle calls, routines, reflection, scene loading and event handlers.
 * Small behaviours append a text to one shared list on each callback, and the tests build a
 * TestEngine from scene JSON, step it frame by frame and compare the whole list. The behaviours
 * are registered by name at namespace scope, which is how the JSON can refer to them. Comparing
 * complete lists means that an extra call fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Shared by all behaviours and tests here, and nothing resets it on its own. A test that compares
// it clears it right before the step it measures, so that calls from setting up the scene don't
// count.
std::vector<std::string> calls;

// Logs each callback as its tag, a dot and the call, such as "a.load". Updates only raise a
// counter, as an entry per frame would swamp the list.
class Recorder : public Behaviour {
  public:
    std::string tag;
    int count = 0;
    void OnLoad() override { calls.push_back(tag + ".load"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnStart() override { calls.push_back(tag + ".start"); }
    void OnUpdate() override { ++count; }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }
    void Ping() { calls.push_back(tag + ".ping"); }
    void Say(const std::string& s) { calls.push_back(tag + ".say " + s); }
    // Logs after each of three waits, so the number in the last entry shows how far the routine
    // came before it was stopped.
    Routine Tick(float seconds) {
        WaitForSeconds wait(seconds);
        for (int i = 0; i < 3; ++i) {
            co_await wait;
            calls.push_back(tag + ".tick" + std::to_string(i));
        }
    }
};

// The constant matters for its initializer, which registers the type before the tests run. The
// strings are the names that scene data and InvokeMethod look up, so renaming one breaks the JSON
// below.
const auto registered = Reflect<Recorder>("Recorder")
                            .Field("tag", &Recorder::tag)
                            .Field("count", &Recorder::count)
                            .Method("Ping", &Recorder::Ping)
                            .Method("Say", &Recorder::Say);

// Types that run before the others: one, and before it one that shows another object as it is enabled.
class Early : public Behaviour {
  public:
    std::string tag;
    void OnEnable() override { calls.push_back(tag + ".early"); }
};
class Opener : public Behaviour {
  public:
    Ref<SceneObject> target;
    // Logs before it activates the target, so the target's own calls come after this entry. An
    // empty target is passed over.
    void OnEnable() override {
        calls.push_back("opener.enable");
        if (SceneObject* t = target.Get())
            t->SetActive(true);
    }
};
// Lower orders run first: Opener at -2, then Early at -1, then Recorder, which sets no order.
const auto registeredEarly = Reflect<Early>("Early").Field("tag", &Early::tag).Order(-1);
const auto registeredOpener = Reflect<Opener>("Opener").Field("target", &Opener::target).Order(-2);

// B is an active object with a disabled component, and C is an inactive object with an enabled
// one. The two cases differ: B's component still gets its load call, C's gets nothing until C is
// shown.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder", "tag": "a"}],
   "children": [{"name": "B", "components": [{"type": "Recorder", "tag": "b", "enabled": false}]},
                {"name": "C", "active": false, "components": [{"type": "Recorder", "tag": "c"}]}]},
  {"name": "D", "components": [{"type": "Recorder", "tag": "d"}]}
]})";

// The position in the build list is the scene's index, so LoadScene(1) means Other.
TestEngine::Files SceneFiles() {
    return {{"build.json", R"({"scenes": ["Main", "Other"]})"},
            {"scenes/Main.json", kScene},
            {"scenes/Other.json",
             R"({"objects": [{"name": "E", "components": [{"type": "Recorder", "tag": "e"}]}]})"}};
}

}  // namespace

TEST(Lifecycle, SceneLoadRunsCallsInHierarchyOrderAndSkipsInactiveObjects) {
    TestEngine e(SceneFiles());
    calls.clear();
    e->GetScenes().LoadScene("Main");
    e.Frames(2);
    // Load and enable run together for one component before the next one's turn, parents before
    // children. Starts follow only after the whole scene has been enabled.
    std::vector<std::string> expected{"a.load",   "a.enable", "b.load", "d.load",
                                      "d.enable", "a.start",  "d.start"};
    EXPECT_EQ(calls, expected);

    calls.clear();
    // Load runs now because C was never active before, and start follows within the next frame.
    e->GetScenes().Find("A")->FindChild("C")->SetActive(true);
    e.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.load", "c.enable", "c.start"}));
}

TEST(Lifecycle, ActivationGoesByTypeOrderThenHierarchyAroundAnActivationWithinIt) {
    TestEngine e(TestEngine::Files{{"build.json", R"({"scenes": ["Order"]})"},
                                   {"scenes/Order.json", R"({"objects": [{"name": "Top", "children": [
      {"name": "Shown", "active": false, "children": [
        {"name": "X", "components": [{"type": "Recorder", "tag": "x"}]},
        {"name": "O", "components": [{"type": "Opener", "target": "Top/Hidden"}]},
        {"name": "Y", "components": [{"type": "Early", "tag": "y"}]},
        {"name": "Z", "components": [{"type": "Recorder", "tag": "z"}, {"type": "Early", "tag": "z"}]}]},
      {"name": "Hidden", "active": false,
       "components": [{"type": "Recorder", "tag": "h"}, {"type": "Early", "tag": "h"}]}]}]})"}});
    e->GetScenes().LoadScene("Order");
    e.Frames(1);
    calls.clear();
    e->GetScenes().Find("Top")->FindChild("Shown")->SetActive(true);
    // The opener goes first and shows Hidden in the middle of Shown's activation. Hidden then runs
    // to its end, again by type order, before the outer activation goes on with the Early
    // components of Y and Z and last the Recorders of X and Z. Within Z the Early runs first
    // although it is listed second. No frame is stepped here, so no start calls appear.
    EXPECT_EQ(calls, (std::vector<std::string>{"opener.enable", "h.early", "h.load", "h.enable", "y.early",
                                               "z.early", "x.load", "x.enable", "z.load", "z.enable"}));
}

TEST(Lifecycle, SingleLoadDestroysOldSceneButKeepsKeptObjects) {
    TestEngine e(SceneFiles());
    e->GetScenes().LoadScene("Main");
    e.Frames(2);
    SceneObject* d = e->GetScenes().Find("D");
    e->GetScenes().KeepAlive(*d);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
    Ref<SceneObject> a(e->GetScenes().Find("A"));
    calls.clear();
    e->GetScenes().LoadScene(1);
    e.Frames(1);
    EXPECT_FALSE(a);
    EXPECT_NE(e->GetScenes().Find("D"), nullptr);
    EXPECT_NE(e->GetScenes().Find("E"), nullptr);
    // B was never enabled, so it is destroyed without a disable, and C was never loaded, so it
    // logs nothing. D is kept and stays silent. The start of E is still to come after this one
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy", "b.destroy", "e.load", "e.enable"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    TestEngine e(SceneFiles());
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    Ref<SceneObject> a(e->GetScenes().Find("A"));
    Destroy(*a);
    // The object outlives the call to Destroy and goes, with its child B, during the next frame.
    EXPECT_TRUE(a);
    e.Frames(1);
    EXPECT_FALSE(a);
    EXPECT_EQ(e->GetScenes().Find("B"), nullptr);
}

TEST(Routines, SecondsCountGameTimeAndStopWithTheirObject) {
    TestEngine e(SceneFiles());
    e->GetScenes().LoadScene("Main");
    e.Frames(2);
    auto* d = e->GetScenes().Find("D")->GetComponent<Recorder>();
    calls.clear();
    d->StartRoutine(d->Tick(0.5f));
    // A frame is 1/60 s, so 0.5 s takes 30 frames: 29 give nothing and the next one gives the
    // first tick.
    e.Frames(29);
    EXPECT_TRUE(calls.empty());
    e.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"d.tick0"}));
    // Deactivating the object ends its routine, and activating it again doesn't resume it. The 120
    // frames are 2 s, enough for both remaining ticks if it still ran. Load and start are not
    // repeated either.
    d->Owner().SetActive(false);
    d->Owner().SetActive(true);
    e.Frames(120);
    EXPECT_EQ(calls, (std::vector<std::string>{"d.tick0", "d.disable", "d.enable"}));
}

TEST(Reflection, MethodsAreCalledByNameWithTheirArgument) {
    TestEngine e(SceneFiles());
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto* a = e->GetScenes().Find("A")->GetComponent<Recorder>();
    calls.clear();
    EXPECT_TRUE(InvokeMethod(*a, a->Type(), "Ping", {}));
    EXPECT_TRUE(InvokeMethod(*a, a->Type(), "Say", Value(std::string("hi"))));
    // A number for a text parameter and an unknown method both return false without calling
    // anything, which the list below confirms.
    EXPECT_FALSE(InvokeMethod(*a, a->Type(), "Say", Value(3)));
    EXPECT_FALSE(InvokeMethod(*a, a->Type(), "Missing", {}));
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping", "a.say hi"}));
    EXPECT_EQ(a->Type().FindField("tag")->write(a), "a");
}

TEST(SceneLoading, BadDataIsReportedWithFilePlaceAndReason) {
    TestEngine e(TestEngine::Files{{"build.json", R"({"scenes": ["Bad"]})"},
                                   {"scenes/Bad.json", R"({"objects": [{"name": "X", "components": [
                      {"type": "Nope"}, {"type": "Recorder", "tag": 5, "colour": 1}]}]})"}});
    Log::Clear();
    e->GetScenes().LoadScene("Bad");
    e.Frames(1);
    // One run has to report all three faults, so a bad component or field doesn't end the loading.
    // X itself still exists afterwards.
    auto lines = Log::Lines();
    std::vector<std::string> expected{"scenes/Bad.json: X: unknown component type \"Nope\"",
                                      "scenes/Bad.json: X: Recorder.tag: expected a text",
                                      "scenes/Bad.json: X: Recorder: unknown field \"colour\""};
    for (auto& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_NE(e->GetScenes().Find("X"), nullptr);
}

TEST(SceneLoading, BackgroundLoadReportsProgressUntilTheSceneIsActive) {
    TestEngine e(SceneFiles());
    auto op = e->GetScenes().LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // Starting below 0 lets a first progress of 0 pass, and from then on progress may not fall.
    float last = -1;
    int frames = 0;
    // The limit of 10 frames keeps a load that never finishes from hanging the test.
    while (!op->IsDone() && frames < 10) {
        e.Frames(1);
        EXPECT_GE(op->Progress(), last);
        last = op->Progress();
        ++frames;
    }
    EXPECT_TRUE(op->IsDone());
    // More than one frame shows that the load was spread out and not done at once.
    EXPECT_GT(frames, 1);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(e->GetScenes().ActiveScene()->Name(), "Main");
    // An unknown scene gives no operation, so callers have to test the result before they use it.
    EXPECT_FALSE(e->GetScenes().LoadSceneAsync("Nowhere"));
}

TEST(Events, HandlerListRules) {
    struct Target {
        std::vector<int>* out;
        int id;
        void Hit() { out->push_back(id); }
    };
    std::vector<int> out;
    Target t1{&out, 1}, t2{&out, 2};
    Event<> ev;
    using H = Event<>::Handler;
    ev.Add(H::Bind<&Target::Hit>(&t1));
    ev.Add(H::Bind<&Target::Hit>(&t2));
    // The same handler may be added twice and is then called twice, each time at its own place.
    ev.Add(H::Bind<&Target::Hit>(&t1));
    ev.Raise();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 1}));
    // Remove takes out one entry, the last that matches: 1, 2, 1 becomes 1, 2. Taking the first
    // would leave 2, 1.
    ev.Remove(H::Bind<&Target::Hit>(&t1));
    out.clear();
    ev.Raise();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));

    Event<> changing;
    H second = H::Bind<&Target::Hit>(&t2);
    // Changes made during a raise count from the next one. The first raise still reaches the
    // removed handler and not the added one, giving 2. The second reaches the one added before,
    // giving 1, while the one it adds itself waits again.
    changing.Add(H::Closure([&] {
        changing.Remove(second);
        changing.Add(H::Bind<&Target::Hit>(&t1));
    }));
    changing.Add(second);
    out.clear();
    changing.Raise();
    EXPECT_EQ(out, (std::vector<int>{2}));
    out.clear();
    changing.Raise();
    EXPECT_EQ(out, (std::vector<int>{1}));
    // Closures made separately never match here, so one can't be removed by building it again, as
    // a bound method can.
    EXPECT_FALSE(H::Closure([] {}) == H::Closure([] {}));
}
