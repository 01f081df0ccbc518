/*
 * Checks the Animator on a small scene: playing tracks, taking transitions, sending events and
 * refusing unknown names. The fixture loads a girl with a face as her child, and the tests set
 * parameters, step frames of 1/60 s and read the pose, the state or the calls that arrived. A
 * parameter change takes effect on a later frame, so the tests step at least one frame before they
 * look at the state. Expected values follow from the curves in the controller JSON and the number
 * of frames stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Stands on the animated object itself and records which events arrive, with their argument.
class EventReceiver : public Behaviour {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Step(int n) { calls.push_back("Step " + std::to_string(n)); }
};
// Events name their function as text, so a method has to be registered here to be found.
const auto receiverType = Reflect<EventReceiver>("EventReceiver")
                              .Method("Ping", &EventReceiver::Ping)
                              .Method("Step", &EventReceiver::Step);

// Idle moves x from 0 to 1 each second; Happy fades the face out over 0.5 s, sends events and returns to Idle
// at its end; any state goes to Run once Speed is above 0.5.
const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Happy", "type": "Trigger"}, {"name": "Speed", "type": "Float"},
                 {"name": "Waving", "type": "Bool"}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "tracks": [{"path": "", "property": "localPosition.x", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]},
    {"name": "Happy", "length": 0.5,
     "tracks": [{"path": "Face", "property": "spriteAlpha", "curve": [[0, 1, -2, -2], [0.5, 0, -2, -2]]},
                {"path": "Face", "property": "localEulerAngles.z", "curve": [[0, 0, 180, 180], [0.5, 90, 180, 180]]}],
     "events": [{"time": 0.25, "function": "Step", "argument": 3}, {"time": 0, "function": "Ping"}]},
    {"name": "Run", "length": 1, "loop": true},
    {"name": "Wave", "length": 1, "loop": true,
     "tracks": [{"path": "Face", "property": "active", "curve": [[0, 0], [0.5, 1]]}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Happy", "conditions": [{"parameter": "Happy"}]},
    {"from": "Happy", "to": "Idle", "hasExitTime": true},
    {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Waving"}]},
    {"from": "*", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]}
  ]})";

const char* kScene = R"({"objects": [
  {"name": "Girl", "components": [{"type": "Animator", "controller": "anim/girl.json"}, {"type": "EventReceiver"}],
   "children": [{"name": "Face", "components": [{"type": "SpriteRenderer"}]}]}
]})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The one frame brings the scene up and leaves Idle at time 0, which the frame counts in the
    // tests rely on. The raw pointers refer to objects of the engine's scene and hold only as long
    // as that scene does.
    AnimatorTest()
        : e(TestEngine::Files{{"anim/girl.json", kController},
                              {"build.json", R"({"scenes": ["Main"]})"},
                              {"scenes/Main.json", kScene}}) {
        e->GetScenes().LoadScene("Main");
        e.Frames(1);
        girl = e->GetScenes().Find("Girl");
        animator = girl->GetComponent<Animator>();
        receiver = girl->GetComponent<EventReceiver>();
        face = girl->FindChild("Face");
    }
    TestEngine e;
    SceneObject* girl = nullptr;
    SceneObject* face = nullptr;
    Animator* animator = nullptr;
    EventReceiver* receiver = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, DefaultStatePlaysItsTracksAndLoops) {
    ASSERT_TRUE(animator->IsInState("Idle"));
    // 30 frames are 0.5 s, and x follows the time. With 36 more it is 1.1 s, which loops round to
    // 0.1.
    e.Frames(30);
    EXPECT_NEAR(girl->GetTransform().localPosition.x, 0.5f, 1e-4f);
    e.Frames(36);
    EXPECT_NEAR(girl->GetTransform().localPosition.x, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerTakesTransitionOnceAndExitTimeReturns) {
    animator->SetTrigger("Happy");
    // This frame only takes the transition. Happy's own time starts to run with the next one.
    e.Frames(1);
    ASSERT_TRUE(animator->IsInState("Happy"));
    EXPECT_FLOAT_EQ(face->GetComponent<SpriteRenderer>()->color.a, 1)
        << "a new state starts at its beginning";

    // 15 frames are 0.25 s, half of Happy: alpha falls by 2 per second from 1 to 0.5, and the
    // angle grows by 180 degrees per second to 45.
    e.Frames(15);
    EXPECT_NEAR(face->GetComponent<SpriteRenderer>()->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(face->GetTransform().LocalEulerAngles().z, 45, 1e-3f);

    // That makes 31 frames, one past the 30 that Happy lasts. Idle has no track for the face, so
    // nothing sets its alpha back.
    e.Frames(16);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the exit time of 1 ends Happy after its 0.5 s";
    EXPECT_FLOAT_EQ(face->GetComponent<SpriteRenderer>()->color.a, 0) << "the last pose stays";
    e.Frames(5);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the trigger was used up";
}

TEST_F(AnimatorTest, EventsCallMethodsByNameOncePerPass) {
    animator->SetTrigger("Happy");
    e.Frames(1);
    // Entering the state sends nothing yet, not even the event at time 0.
    EXPECT_TRUE(receiver->calls.empty());
    e.Frames(1);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Ping"})
        << "an event at 0 fires on the state's first step";
    // Long enough to pass the event at 0.25 s and the end of the state, so a repeated event would
    // show up. Ping comes first although the data lists it second, as events go by their time.
    e.Frames(40);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Ping", "Step 3"}));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAndConditionsOnParameters) {
    animator->SetTrigger("Happy");
    // Both calls come before a frame is stepped, so the transition never sees the trigger.
    animator->ResetTrigger("Happy");
    e.Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->SetFloat("Speed", 0.5f);
    e.Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle")) << "Greater 0.5 does not hold at 0.5";
    animator->SetFloat("Speed", 0.75f);
    e.Frames(1);
    ASSERT_TRUE(animator->IsInState("Run"));
    // Speed stays at 0.75, so the condition for Run holds on each of these frames. Entering Run
    // again would set its time back and the check below would fail.
    e.Frames(10);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_NEAR(animator->StateTime(), 10.0f / 60, 1e-4f)
        << "a transition from any state does not restart its target";
}

TEST_F(AnimatorTest, ActiveTrackShowsAndHidesAnObject) {
    animator->SetBool("Waving", true);
    EXPECT_TRUE(animator->GetBool("Waving"));
    // The first frame enters Wave and the second plays it at 1/60 s, where the curve is still
    // close to 0 and the face is hidden. After 30 more it is past 0.5 s, where the curve holds 1.
    // The Animator sits on the parent, so hiding the face doesn't stop it.
    e.Frames(2);
    ASSERT_TRUE(animator->IsInState("Wave"));
    EXPECT_FALSE(face->ActiveSelf());
    e.Frames(30);
    EXPECT_TRUE(face->ActiveSelf());
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    e.Frames(10);
    float x = girl->GetTransform().localPosition.x;
    animator->SetEnabled(false);
    e.Frames(10);
    EXPECT_FLOAT_EQ(girl->GetTransform().localPosition.x, x);
    animator->SetEnabled(true);
    e.Frames(1);
    // The 10 frames spent disabled don't count: x goes from 10/60 to 11/60.
    EXPECT_NEAR(girl->GetTransform().localPosition.x, x + 1.0f / 60, 1e-4f)
        << "it goes on from where it stood";
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Log::Clear();
    animator->SetTrigger("Sad");
    // Speed exists but is a float, and a parameter of another kind is treated like an unknown one.
    animator->SetBool("Speed", true);
    animator->Play("Dance");
    e.Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    auto lines = Log::Lines();
    // Looks for a part of a line, so the check doesn't depend on what else the message says.
    auto logged = [&](const char* text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](auto& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(logged("no trigger parameter \"Sad\""));
    EXPECT_TRUE(logged("no bool parameter \"Speed\""));
    EXPECT_TRUE(logged("no state \"Dance\""));
}
