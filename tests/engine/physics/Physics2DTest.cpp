/*
 * Tests triggers, bodies and point queries of the 2D physics through whole scenes given as JSON
 * text. Each test loads its scene, runs one frame and then mostly calls the physics step directly,
 * so it decides exactly when overlaps are found. TriggerLog components collect enter and exit
 * calls on both sides of an overlap, and the tests compare these logs; NamesAt() asks for the
 * colliders at a point without needing a step. The Board fixture with two slots and two pieces is
 * shared by the plain tests and by two parameterised suites, which vary how a piece is moved or
 * removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Keeps the calls in the order they arrive, each with the name of the other collider's object, so
// both order and repeats can be checked.
class TriggerLog : public Behaviour {
  public:
    std::vector<std::string> seen;
    void OnTriggerEnter2D(Collider2D& other) override { seen.push_back("enter " + other.Owner().name); }
    void OnTriggerExit2D(Collider2D& other) override { seen.push_back("exit " + other.Owner().name); }
};

// Disables its own object's collider in the middle of trigger reporting, while other overlaps and
// listeners are still waiting for their turn.
class SwitchOffOnEnter : public Behaviour {
  public:
    void OnTriggerEnter2D(Collider2D&) override { GetComponent<Collider2D>()->SetEnabled(false); }
};

// The scenes name TriggerLog in JSON, so it has to be registered before they load;
// SwitchOffOnEnter is only added from code.
const auto registered = Reflect<TriggerLog>("TriggerLog");

using Log = std::vector<std::string>;

// Keeps the query's own order instead of sorting, because one test checks that order.
std::vector<std::string> NamesAt(Physics2D& physics, Vec2 p) {
    std::vector<std::string> names;
    std::vector<Collider2D*> found;
    physics.OverlapPointAll(p, found);
    for (Collider2D* c : found)
        names.push_back(c->Owner().name);
    return names;
}

// Two neighbouring slots, x in [-0.5, 0.5] and [0.5, 1.5], and two pieces of 0.5 x 0.5 waiting at the side.
const char* kBoard = R"({"objects": [
  {"name": "S1", "position": [0, 0, 0],
   "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "TriggerLog"}]},
  {"name": "S2", "position": [1, 0, 0],
   "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "TriggerLog"}]},
  {"name": "A", "position": [-3, 0, 0],
   "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0},
                  {"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}, {"type": "TriggerLog"}]},
  {"name": "B", "position": [-3, 3, 0],
   "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                  {"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}, {"type": "TriggerLog"}]}
]})";

class Board : public ::testing::Test {
  protected:
    // The frame after loading lets the scene settle before a test uses it.
    void SetUp() override {
        e->GetScenes().LoadScene("Board");
        e.Frames(1);
    }

    // Expects the name to exist: the result of Find is dereferenced unchecked, and the helpers
    // built on it do the same with the component.
    SceneObject& Get(const char* name) { return *e->GetScenes().Find(name); }
    Rigidbody2D& Body(const char* name) { return *Get(name).GetComponent<Rigidbody2D>(); }
    // With two logs on one object this gives the first, the one from the scene, not one added
    // later.
    Log& LogOf(const char* name) { return Get(name).GetComponent<TriggerLog>()->seen; }
    // Advances physics alone by one fixed step, without running a frame.
    void Step() { e->GetPhysics().Step(Time::kFixedDeltaTime); }
    // MovePosition only asks for the move; the step carries it out and reports the triggers, so
    // the logs are up to date on return.
    void MoveTo(const char* name, Vec2 p) {
        Body(name).MovePosition(p);
        Step();
    }

    // Maps file paths to contents. The scene's name has to agree in build.json, in the path and in
    // the LoadScene call.
    TestEngine e{{{"build.json", R"({"scenes": ["Board"]})"}, {"scenes/Board.json", kBoard}}};
};

}  // namespace

TEST_F(Board, BodyMovedAcrossNeighbouringTriggersEntersAndLeavesThemInOrder) {
    MoveTo("A", {0, 0});
    // Long enough at rest for a body to fall asleep.
    for (int i = 0; i < 60; ++i)
        Step();
    // At x = 0.5 the piece covers 0.25 to 0.75 and lies on both slots, so it enters S2 before it
    // leaves S1. At x = 1 it covers 0.75 to 1.25 and is off S1.
    MoveTo("A", {0.5f, 0});
    MoveTo("A", {1, 0});
    MoveTo("A", {3, 0});

    EXPECT_EQ(LogOf("A"), (Log{"enter S1", "enter S2", "exit S1", "exit S2"}));
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A"}));
    EXPECT_EQ(LogOf("S2"), (Log{"enter A", "exit A"}));
}

TEST_F(Board, TwoBodiesOnOneTriggerAreTrackedApartAndDoNotPushEachOther) {
    MoveTo("A", {0, 0});
    MoveTo("B", {0, 0.1f});
    // One more step gives a push between the overlapping pieces the chance to show in their
    // positions.
    Step();
    EXPECT_EQ(Body("B").Position(), (Vec2{0, 0.1f}));
    EXPECT_EQ(Body("A").Position(), (Vec2{0, 0}));

    MoveTo("A", {-3, 0});
    // B is still on the slot, so there is no exit for it.
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "enter B", "exit A"}));
}

TEST_F(Board, MovePositionTakesEffectAtTheNextStepAndTheTransformFollows) {
    Body("A").MovePosition({5, 1});
    // The second request replaces the first: the step below goes to (0, 0), and (5, 1) is never
    // reached.
    Body("A").MovePosition({0, 0});

    EXPECT_EQ(Body("A").Position(), (Vec2{-3, 0}));
    EXPECT_EQ(Get("A").GetTransform().Position(), (Vec3{-3, 0, 0}));
    // Until the step, queries and triggers see the piece in its old place too.
    EXPECT_EQ(NamesAt(e->GetPhysics(), {0, 0}), (Log{"S1"}));
    EXPECT_TRUE(LogOf("S1").empty());

    Step();
    EXPECT_EQ(Body("A").Position(), (Vec2{0, 0}));
    EXPECT_EQ(Get("A").GetTransform().Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(LogOf("S1"), (Log{"enter A"}));
}

TEST_F(Board, BodyFollowsItsTransformWhenCodeMovesItAndShapesChangeWithoutLeaving) {
    // Setting the transform is a jump: the piece goes from x = -3 to 1 and reports nothing for S1,
    // which lies between.
    Get("A").GetTransform().SetPosition({1, 0, 0});
    Step();
    EXPECT_EQ(Body("A").Position(), (Vec2{1, 0}));
    EXPECT_EQ(LogOf("A"), (Log{"enter S2"}));

    // Grown to x in [0, 2], the piece reaches S1 as well and stays on S2 throughout.
    Get("A").GetComponent<BoxCollider2D>()->size = {2, 0.5f};
    Step();
    EXPECT_EQ(LogOf("A"), (Log{"enter S2", "enter S1"}));

    // Turned upright, the 2 x 0.5 piece is 0.5 wide and covers x from 0.75 to 1.25, so it leaves
    // S1, which ends at 0.5, and stays on S2.
    Get("A").GetTransform().SetEulerAngles({0, 0, 90});
    Step();
    EXPECT_NEAR(Body("A").Rotation(), 90, 1e-3);
    EXPECT_EQ(LogOf("A"), (Log{"enter S2", "enter S1", "exit S1"}));
}

TEST_F(Board, ColliderEnabledAgainEntersAtTheNextStepOnly) {
    MoveTo("A", {0, 0});
    auto* collider = Get("A").GetComponent<BoxCollider2D>();
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    // Disabling reports the exit at once, while the new enter waits for the next step.
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A"}));

    Step();
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A", "enter A"}));
}

TEST_F(Board, ColliderSwitchedOffFromATriggerCallLeavesNoOverlapHalfReported) {
    // Order matters here: the scene's log hears a call first, then the component that switches the
    // collider off, then the log added last.
    Get("A").AddComponent<SwitchOffOnEnter>();
    Log& late = Get("A").AddComponent<TriggerLog>()->seen;
    // At x = 0.5 both slots are touched in the same step, so two overlaps begin together.
    MoveTo("A", {0.5f, 0});
    // A further step would bring out any call that had only been put off.
    Step();

    auto count = [](const Log& log, const std::string& prefix) {
        return std::count_if(log.begin(), log.end(),
                             [&](const std::string& s) { return s.starts_with(prefix); });
    };
    // Of the two overlaps begun in the step only the first is reported, and it is ended; a listener after
    // the one that switched the collider off hears of neither start nor end.
    EXPECT_EQ(count(LogOf("A"), "enter"), 1);
    EXPECT_EQ(count(LogOf("A"), "exit"), 1);
    EXPECT_TRUE(late.empty());
    // Which slot is reported first is left open; each must only have as many exits as enters.
    for (const char* slot : {"S1", "S2"})
        EXPECT_EQ(count(LogOf(slot), "enter"), count(LogOf(slot), "exit")) << slot;
    EXPECT_FALSE(Get("A").GetComponent<BoxCollider2D>()->Enabled());
}

TEST_F(Board, PointQueriesListCollidersInTheOrderTheyWereEnabled) {
    MoveTo("A", {0, 0});
    EXPECT_EQ(NamesAt(e->GetPhysics(), {0, 0}), (Log{"S1", "A"}));

    // Switching a collider off and on moves it to the back of the list, behind A.
    auto* slot = Get("S1").GetComponent<BoxCollider2D>();
    slot->SetEnabled(false);
    slot->SetEnabled(true);
    EXPECT_EQ(NamesAt(e->GetPhysics(), {0, 0}), (Log{"A", "S1"}));
}

TEST_F(Board, ColliderMovedUnderABodyBecomesPartOfIt) {
    // Two static colliders never meet; on B's body S2 is carried onto S1.
    Get("S2").SetParent(&Get("B"));
    Step();
    MoveTo("B", {-4, 3});

    EXPECT_EQ(NamesAt(e->GetPhysics(), {0, 0}), (Log{"S1", "S2"}));
    EXPECT_EQ(LogOf("S1"), (Log{"enter S2"}));
}

namespace {

// Declared early because WhileAsleep takes functions on AtRest, while AtRest needs WhileAsleep as
// its parameter type.
class AtRest;

// Something that changes while piece A has rested long enough to fall asleep, putting A on S1, and what takes
// it off again.
struct WhileAsleep {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the suite.
    const char* name;
    // The first has to bring A and S1 together without A touching S2, the second has to part them
    // again; the test checks all three.
    std::function<void(AtRest&)> put, takeOff;
};

// The helpers are public because the parameter functions call them from outside the class, where
// Board's protected ones cannot be reached.
class AtRest : public Board, public ::testing::WithParamInterface<WhileAsleep> {
  public:
    void Rest() {
        for (int i = 0; i < 60; ++i)
            Step();
    }
    // Also sets y and z to 0, which suits A and the slots, as they all start on that line.
    void SetX(const char* name, float x) { Get(name).GetTransform().SetPosition({x, 0, 0}); }
    BoxCollider2D& ColliderOf(const char* name) { return *Get(name).GetComponent<BoxCollider2D>(); }
};

}  // namespace

TEST_P(AtRest, ABodyAsleepStillEntersAndLeavesWhatMovesOntoItOrUnderIt) {
    Rest();
    GetParam().put(*this);
    Step();
    EXPECT_EQ(LogOf("S1"), (Log{"enter A"}));

    // Rests again so that the parting, too, happens to a body that has had time to fall asleep.
    Rest();
    GetParam().takeOff(*this);
    Step();
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A"}));
    EXPECT_TRUE(LogOf("S2").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, AtRest,
    ::testing::Values(WhileAsleep{"MovedByItsTransform", [](AtRest& t) { t.SetX("A", 0); },
                                  [](AtRest& t) { t.SetX("A", -3); }},
                      WhileAsleep{"Grown",
                                  [](AtRest& t) {
                                      // Centred at x = -3 the piece now covers -6 to 0, which
                                      // reaches into S1 from -0.5 but stops short of S2 at 0.5.
                                      t.ColliderOf("A").size = {6, 0.5f};
                                  },
                                  [](AtRest& t) {
                                      t.ColliderOf("A").size = {0.5f, 0.5f};
                                  }},
                      WhileAsleep{"SlotMovedOntoIt", [](AtRest& t) { t.SetX("S1", -3); },
                                  [](AtRest& t) { t.SetX("S1", 0); }},
                      WhileAsleep{"SlotGrown",
                                  [](AtRest& t) {
                                      // The slot now covers x from -3 to 3, and the resting piece
                                      // covers -3.25 to -2.75.
                                      t.ColliderOf("S1").size = {6, 1};
                                  },
                                  [](AtRest& t) {
                                      t.ColliderOf("S1").size = {1, 1};
                                  }},
                      WhileAsleep{"SlotEnabledUnderIt",
                                  [](AtRest& t) {
                                      // The slot is off while it moves, so the overlap comes from
                                      // enabling it and not from the move.
                                      t.ColliderOf("S1").SetEnabled(false);
                                      t.SetX("S1", -3);
                                      t.ColliderOf("S1").SetEnabled(true);
                                  },
                                  [](AtRest& t) { t.ColliderOf("S1").SetEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Board, ABodyAsleepIsFoundWhereCodeMovedIt) {
    for (int i = 0; i < 60; ++i)
        Step();
    Get("A").GetTransform().SetPosition({5, 5, 0});
    // No step runs in between: the query itself has to notice the new transform, even for a body
    // at rest.
    EXPECT_EQ(NamesAt(e->GetPhysics(), {5, 5}), (Log{"A"}));
    EXPECT_TRUE(NamesAt(e->GetPhysics(), {-3, 0}).empty());
}

namespace {

struct Removal {
    const char* name;
    // Gets the engine as well as the piece, since destroying an object needs a frame to take
    // effect.
    std::function<void(SceneObject& piece, TestEngine& e)> apply;
};

class TakenOutOfPhysics : public Board, public ::testing::WithParamInterface<Removal> {};

}  // namespace

TEST_P(TakenOutOfPhysics, EndsEveryOverlapOfThePiece) {
    // Half on each slot, so the removal has two overlaps to end.
    MoveTo("A", {0.5f, 0});
    ASSERT_EQ(LogOf("S1"), (Log{"enter A"}));

    GetParam().apply(Get("A"), e);
    // The exits must be there before the next step. Only the slots' logs are read, as the piece
    // itself may be gone by now.
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A"}));
    EXPECT_EQ(LogOf("S2"), (Log{"enter A", "exit A"}));

    // Stepping on must not report the same exit a second time.
    Step();
    EXPECT_EQ(LogOf("S1"), (Log{"enter A", "exit A"}));
}

INSTANTIATE_TEST_SUITE_P(Physics2D, TakenOutOfPhysics,
                         ::testing::Values(Removal{"ColliderDisabled",
                                                   [](SceneObject& a, TestEngine&) {
                                                       a.GetComponent<BoxCollider2D>()->SetEnabled(false);
                                                   }},
                                           Removal{"ObjectDeactivated",
                                                   [](SceneObject& a, TestEngine&) { a.SetActive(false); }},
                                           Removal{"BodyDisabled",
                                                   [](SceneObject& a, TestEngine&) {
                                                       a.GetComponent<Rigidbody2D>()->SetEnabled(false);
                                                   }},
                                           Removal{"ObjectDestroyedAtFrameEnd",
                                                   [](SceneObject& a, TestEngine& e) {
                                                       Destroy(a);
                                                       // The frame carries out the destruction, so the
                                                       // piece must not be used after this.
                                                       e.Frames(1);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct Fall {
    const char* bodyType;
    float gravityScale;
    // Tells whether the ball should drop, which takes both a Dynamic body and a gravity scale
    // other than 0.
    bool falls;
};

class Gravity : public ::testing::TestWithParam<Fall> {};

}  // namespace

TEST_P(Gravity, OnlyDynamicBodiesWithGravityFallAndTheirTransformsFollow) {
    // The case's values are pasted into the JSON: the body type between quotes, the scale as a
    // bare number such as 1.000000.
    std::string scene = R"({"objects": [{"name": "Ball", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": ")" +
                        std::string(GetParam().bodyType) + R"(", "gravityScale": )" +
                        std::to_string(GetParam().gravityScale) + R"(}, {"type": "CircleCollider2D"}]}]})";
    TestEngine e(TestEngine::Files{{"build.json", R"({"scenes": ["Ball"]})"}, {"scenes/Ball.json", scene}});
    e->GetScenes().LoadScene("Ball");
    e.Frames(1);
    SceneObject& ball = *e->GetScenes().Find("Ball");
    for (int i = 0; i < 10; ++i)
        e->GetPhysics().Step(Time::kFixedDeltaTime);

    float y = ball.GetTransform().Position().y;
    // The ball starts at y = 5; the margin of 0.1 separates a real fall from rounding.
    EXPECT_EQ(y < 4.9f, GetParam().falls) << y;
    EXPECT_FLOAT_EQ(y, ball.GetComponent<Rigidbody2D>()->Position().y);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Gravity,
                         ::testing::Values(Fall{"Dynamic", 1, true}, Fall{"Dynamic", 0, false},
                                           Fall{"Kinematic", 1, false}, Fall{"Static", 1, false}));

TEST(Physics2D, ASmallBallFallingFastLandsOnAThinFloorInsteadOfPassingThrough) {
    // By the floor the ball falls about eight times its size in a step.
    const char* scene = R"({"objects": [
      {"name": "Floor", "components": [{"type": "BoxCollider2D", "size": [10, 0.02]}]},
      {"name": "Ball", "position": [0, 20, 0],
       "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.05}]}]})";
    TestEngine e(TestEngine::Files{{"build.json", R"({"scenes": ["Fall"]})"}, {"scenes/Fall.json", scene}});
    e->GetScenes().LoadScene("Fall");
    e.Frames(1);
    // The count must cover the whole fall from y = 20, since the check below also holds for a ball
    // still in the air.
    for (int i = 0; i < 150; ++i)
        e->GetPhysics().Step(Time::kFixedDeltaTime);

    // The floor is centred on y = 0, so a ball that went through it would end up below zero.
    EXPECT_GT(e->GetScenes().Find("Ball")->GetTransform().Position().y, 0);
}

namespace {

// Box covers x in [-1, 1], y in [-0.5, 0.5] through its scale; the circle's centre is offset to (6, 0); the
// arm is a child collider of a turned body, so it stands upright over x = 10, y in [0.5, 1.5].
const char* kShapes = R"({"objects": [
  {"name": "Box", "scale": [2, 2, 1], "components": [{"type": "BoxCollider2D", "size": [1, 0.5]}]},
  {"name": "Circle", "position": [5, 0, 0],
   "components": [{"type": "CircleCollider2D", "radius": 0.5, "offset": [1, 0]}]},
  {"name": "Off", "components": [{"type": "BoxCollider2D", "enabled": false, "size": [30, 30]}]},
  {"name": "Hidden", "active": false, "components": [{"type": "BoxCollider2D", "size": [30, 30]}]},
  {"name": "Turned", "position": [10, 0, 0], "rotation": [0, 0, 90],
   "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}],
   "children": [{"name": "Arm", "position": [1, 0, 0],
                 "components": [{"type": "BoxCollider2D", "size": [1, 0.2]}]}]}
]})";

}  // namespace

TEST(Physics2D, OverlapPointAllPicksOnlyTheCollidersUnderThePoint) {
    TestEngine e(
        TestEngine::Files{{"build.json", R"({"scenes": ["Shapes"]})"}, {"scenes/Shapes.json", kShapes}});
    e->GetScenes().LoadScene("Shapes");
    e.Frames(1);
    Physics2D& physics = e->GetPhysics();

    struct Case {
        Vec2 point;
        std::vector<std::string> names;
    };
    // Off and Hidden span -15 to 15 both ways and would show up in every answer if disabled or
    // inactive colliders counted. Point 5.2 is near the Circle object at 5 but 0.8 from the
    // circle's centre at 6, beyond its radius of 0.5. Point (10.4, 1) would hit the arm only if it
    // had not turned upright.
    for (const Case& c : {Case{{0.9f, 0}, {"Box"}}, Case{{0, 0.7f}, {}}, Case{{6.4f, 0}, {"Circle"}},
                          Case{{5.2f, 0}, {}}, Case{{10, 1.4f}, {"Arm"}}, Case{{10.4f, 1}, {}}}) {
        EXPECT_EQ(NamesAt(physics, c.point), c.names) << c.point.x << ", " << c.point.y;
        for (const char* name : {"Box", "Circle", "Turned/Arm"}) {
            SceneObject* o = e->GetScenes().ActiveScene()->FindPath(name);
            // The path finds the object, but the expected list holds bare names, so "Turned/Arm"
            // is looked up as "Arm".
            bool listed = std::find(c.names.begin(), c.names.end(), o->name) != c.names.end();
            // Asking a single collider has to agree with the list, for hits and for misses.
            EXPECT_EQ(o->GetComponent<Collider2D>()->OverlapPoint(c.point), listed) << name;
        }
    }

    // Queries see transforms that code has moved since the last step.
    e->GetScenes().Find("Box")->GetTransform().SetPosition({20, 0, 0});
    // Only the parent moves; the arm goes with it and stays one unit above, at (30, 1).
    e->GetScenes().Find("Turned")->GetTransform().SetPosition({30, 0, 0});
    EXPECT_EQ(NamesAt(physics, {20, 0}), (Log{"Box"}));
    EXPECT_EQ(NamesAt(physics, {30, 1}), (Log{"Arm"}));
}

namespace {

// Three static colliders side by side below one parent, and the rack's own parent above it.
const char* kRack = R"({"objects": [
  {"name": "Stand", "children": [{"name": "Rack", "children": [
    {"name": "P0", "position": [0, 0, 0], "components": [{"type": "BoxCollider2D"}]},
    {"name": "P1", "position": [2, 0, 0], "components": [{"type": "BoxCollider2D"}]},
    {"name": "P2", "position": [4, 0, 0], "components": [{"type": "BoxCollider2D"}]}]}]}
]})";

}  // namespace

TEST(Physics2D, QueriesFindEveryBodyBelowAParentWhereverCodeMovedThem) {
    TestEngine e(TestEngine::Files{{"build.json", R"({"scenes": ["Rack"]})"}, {"scenes/Rack.json", kRack}});
    e->GetScenes().LoadScene("Rack");
    e.Frames(1);
    Physics2D& physics = e->GetPhysics();
    // Queries x = 0, 2 and 4 at the given height. Names are listed from left to right, one for
    // each place, so three are needed, and each place must hold that collider alone.
    auto expectAt = [&](float y, Log names) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(NamesAt(physics, {2.0f * static_cast<float>(i), y}), (Log{names[i]}))
                << i << " at " << y;
    };
    expectAt(0, {"P0", "P1", "P2"});
    // Asks again with nothing moved, so a query must not disturb what the next one finds.
    expectAt(0, {"P0", "P1", "P2"});

    // Moving what they share carries all of them; moving one leaves its siblings where they are.
    e->GetScenes().Find("Stand")->GetTransform().localPosition = {0, 5, 0};
    expectAt(5, {"P0", "P1", "P2"});
    // The heights of both parents add up: 5 from Stand and 3 from Rack make 8.
    e->GetScenes().Find("Rack")->GetTransform().localPosition = {0, 3, 0};
    expectAt(8, {"P0", "P1", "P2"});
    // P0 and P1 trade places inside the rack, so the names at x = 0 and x = 2 swap while P2 stays.
    e->GetScenes().Find("P0")->GetTransform().localPosition = {2, 0, 0};
    e->GetScenes().Find("P1")->GetTransform().localPosition = {0, 0, 0};
    expectAt(8, {"P1", "P0", "P2"});
    e->GetPhysics().Step(Time::kFixedDeltaTime);
    // Moved after a step this time: its own 1 on top of the parents' 8 puts P2 at y = 9, and its
    // old place must be empty.
    e->GetScenes().Find("P2")->GetTransform().localPosition = {4, 1, 0};
    EXPECT_TRUE(NamesAt(physics, {4, 8}).empty());
    EXPECT_EQ(NamesAt(physics, {4, 9}), (Log{"P2"}));
}
