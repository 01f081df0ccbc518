/*
 * Exercises small scene components on one shared stage: the scrolling background, the drag that
 * turns a character, the repeat and continue buttons, and the switches for animators and sounds.
 * Stage loads the scene and offers lookups by object name; tests call a component's handlers
 * directly, let frames or seconds pass, then read the texture offset, rotation, animator state or
 * loaded scenes. Time is counted in frames of 1/60 second, and the expected offsets follow from
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/story/AnimatorManager.h"
#include "game/story/Pointer.h"
#include "game/story/RepeterManager.h"
#include "game/story/Scroll.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Idle loops until the trigger fires. Happy lasts 10 seconds, far longer than the two frames the
// test waits, so the state cannot have ended by then.
const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Happy", "type": "Trigger"}],
  "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Happy", "length": 10}],
  "transitions": [{"from": "Idle", "to": "Happy", "conditions": [{"parameter": "Happy"}]}]})";

// Sky and Hills name the same material file, but Sky alone scrolls. If Scroll wrote to the shared
// material, Hills would move as well.
const char* kStage = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Girl", "components": [{"type": "Animator", "controller": "anim/girl.json"}]},
  {"name": "Touch", "components": [{"type": "Pointer", "Player": "Girl"}]},
  {"name": "Sky", "components": [{"type": "Renderer", "materials": ["mats/sky.json"]},
                                 {"type": "Scroll", "velocidad": 0.5}]},
  {"name": "Hills", "components": [{"type": "Renderer", "materials": ["mats/sky.json"]}]},
  {"name": "Buttons", "components": [{"type": "RepeterManager", "scene": "Next"}, {"type": "AnimatorManager"}]},
  {"name": "Radio", "components": [{"type": "AudioSource"}]}
]})";

struct Stage {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Stage", "Next", "Top"]})"},
                                   {"scenes/Stage.json", kStage},
                                   {"scenes/Next.json", R"({"objects": [{"name": "NextThing"}]})"},
                                   {"scenes/Top.json", R"({"objects": [{"name": "TopThing"}]})"},
                                   {"anim/girl.json", kController},
                                   {"mats/sky.json", R"({"type": "Material"})"}}};
    Stage() {
        e->GetScenes().LoadScene("Stage");
        e.Frames(1);
    }
    template <class T>
    T& Get(const char* object) {
        return *e->GetScenes().Find(object)->GetComponent<T>();
    }
    float Offset(const char* object) {
        return Get<engine::Renderer>(object).SharedMaterial()->mainTextureOffset.x;
    }
    // Rounds instead of cutting off, so a product slightly below a whole number, from float
    // arithmetic, does not lose a frame.
    void Seconds(float s) { e.Frames(static_cast<int>(std::lround(s * 60))); }
};

// Fills in the movement alone, the part of the event that these tests vary.
engine::PointerEvent Moved(float dx, float dy) {
    engine::PointerEvent event;
    event.delta = {dx, dy};
    return event;
}

// Turns the forward vector by the girl's rotation and measures its angle in the ground plane: 0
// when she faces +z, positive towards +x, in degrees from -180 to 180.
float Yaw(Stage& s) {
    engine::Vec3 forward = s.e->GetScenes().Find("Girl")->GetTransform().Rotation().Rotate({0, 0, 1});
    return std::atan2(forward.x, forward.z) / engine::Deg2Rad;
}

}  // namespace

TEST(Scroll, TheOffsetFollowsTheTimeSinceTheStartAndWrapsAtOneTextureWidth) {
    Stage s;
    Scroll& scroll = s.Get<Scroll>("Sky");
    EXPECT_FALSE(scroll.Moving()) << "IniciarEnMovimiento is off";
    scroll.PersonajeEmpiezaACorrer();
    s.Seconds(3);
    // 3 s at 0.5 gives 1.5, which wraps to 0.5.
    EXPECT_NEAR(s.Offset("Sky"), 0.5f, 1e-3f);
    s.Seconds(1);
    // Rounding may leave the offset just above 0 or just below 1, and both are right. Adding half
    // a width first brings them together: 0.0001 gives 0.5001, and 0.9999 gives 1.4999, which
    // wraps to 0.4999.
    EXPECT_NEAR(std::fmod(s.Offset("Sky") + 0.5f, 1.0f), 0.5f, 1e-3f) << "4 s at 0.5 is two whole widths";
    EXPECT_EQ(s.Offset("Hills"), 0) << "the material is the renderer's own";

    s.Seconds(0.5f);
    // Stops the movement but keeps the offset, so the background stands still where it was instead
    // of jumping back.
    scroll.PersonajeHaMuerto();
    float stopped = s.Offset("Sky");
    s.Seconds(1);
    EXPECT_EQ(s.Offset("Sky"), stopped);

    scroll.PersonajeEmpiezaACorrer();
    s.e.Frames(1);
    // One frame after the restart the offset is one frame's worth, about 0.0083, with nothing left
    // of the earlier run.
    EXPECT_NEAR(s.Offset("Sky"), 0.5f / 60, 1e-3f) << "starting again starts from offset 0";
}

TEST(Scroll, ANegativeSpeedGivesOffsetsBelowZero) {
    Stage s;
    Scroll& scroll = s.Get<Scroll>("Sky");
    scroll.velocidad = -0.5f;
    scroll.PersonajeEmpiezaACorrer();
    s.Seconds(1);
    EXPECT_NEAR(s.Offset("Sky"), -0.5f, 1e-3f);
    s.Seconds(0.5f);
    // 1.5 s at -0.5 is -0.75. The sign stays; the offset is not lifted into the range from 0 to 1,
    // where it would read 0.25.
    EXPECT_NEAR(s.Offset("Sky"), -0.75f, 1e-3f);
}

TEST(Scroll, StartsByItselfWhenSetToStartMoving) {
    TestEngine e{TestEngine::Files{
        {"build.json", R"({"scenes": ["S"]})"},
        {"scenes/S.json",
         R"({"objects": [{"name": "Sky", "components": [{"type": "Renderer", "materials": ["m.json"]},
                             {"type": "Scroll", "velocidad": 0.25, "IniciarEnMovimiento": true}]}]})"},
        {"m.json", R"({"type": "Material"})"}}};
    e->GetScenes().LoadScene("S");
    // One frame to load and start, then 60 for a full second. A frame moves the offset by about
    // 0.004, so the tolerance of 0.01 allows for a start one frame earlier or later.
    e.Frames(61);
    EXPECT_NEAR(
        e->GetScenes().Find("Sky")->GetComponent<engine::Renderer>()->SharedMaterial()->mainTextureOffset.x,
        0.25f, 0.01f);
}

TEST(Pointer, DraggingSidewaysTurnsTheCharacterAndUpDoesNot) {
    Stage s;
    Pointer& pointer = s.Get<Pointer>("Touch");
    pointer.OnBeginDrag(Moved(2, 0));
    // The start of the drag records its movement but does not turn the character yet: the angle is
    // still 0 after the vertical drag below.
    EXPECT_EQ(pointer.newRotation, (engine::Vec3{2, 0, 0}));
    pointer.OnDrag(Moved(0, 25));
    EXPECT_NEAR(Yaw(s), 0, 1e-4f);
    pointer.OnDrag(Moved(1, 0));
    EXPECT_NEAR(Yaw(s), -1, 1e-3f) << "one pixel right turns by -1 degree";
    pointer.OnDrag(Moved(-31, 7));
    // Turns add up: -1 from before plus 31 for the 31 pixels to the left gives 30. The 7 pixels up
    // have no effect.
    EXPECT_NEAR(Yaw(s), 30, 1e-3f);
    pointer.OnEndDrag(Moved(-3, 4));
    EXPECT_EQ(pointer.oldPost, (engine::Vec3{-3, 4, 0}));
    // The end goes to oldPost and leaves newRotation at the last drag.
    EXPECT_EQ(pointer.newRotation, (engine::Vec3{-31, 7, 0}));
}

TEST(Pointer, TheDragsStartMakesTheCharacterHappy) {
    Stage s;
    s.Get<Pointer>("Touch").OnBeginDrag(Moved(3, 0));
    s.e.Frames(2);
    EXPECT_TRUE(s.Get<engine::Animator>("Girl").IsInState("Happy"));
}

TEST(RepeterManager, RepetLoadsTheActiveSceneAloneAndContinueTheNextOne) {
    Stage s;
    // Loaded beside the stage, which stays active; this gives Repet a second scene to drop.
    s.e->GetScenes().LoadScene("Top", engine::LoadMode::Additive);
    s.e.Frames(1);
    ASSERT_TRUE(s.e->GetScenes().Find("TopThing"));
    s.Get<RepeterManager>("Buttons").Repet();
    s.e.Frames(1);
    EXPECT_FALSE(s.e->GetScenes().Find("TopThing"));
    ASSERT_EQ(s.e->GetScenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(s.e->GetScenes().ActiveScene()->Name(), "Stage");

    // Looked up again, because the reload has replaced the component used above.
    s.Get<RepeterManager>("Buttons").Continue();
    s.e.Frames(1);
    EXPECT_EQ(s.e->GetScenes().ActiveScene()->Name(), "Next");
}

TEST(AnimatorManager, SwitchesAnimatorsAndAudioSources) {
    Stage s;
    AnimatorManager& manager = s.Get<AnimatorManager>("Buttons");
    // The flag is the new enabled state, despite the method's name: false switches the animator
    // off, true switches it on.
    manager.disableAnimator(*s.e->GetScenes().Find("Girl"), false);
    EXPECT_FALSE(s.Get<engine::Animator>("Girl").Enabled());
    manager.disableAnimator(*s.e->GetScenes().Find("Girl"), true);
    EXPECT_TRUE(s.Get<engine::Animator>("Girl").Enabled());
    manager.AudioSourceDisable(s.Get<engine::AudioSource>("Radio"), false);
    EXPECT_FALSE(s.Get<engine::AudioSource>("Radio").Enabled());
}
