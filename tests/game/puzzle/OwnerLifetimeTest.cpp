/*
 * Checks that work tied to a component ends with it: an interpolation stops calling back and a
 * coroutine never resumes once the component is destroyed, while a copied curve keeps its own
 * keys. The component reports into a list at file scope, so a late call would still leave a trace
 * after its owner is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/view/FloatInterpolationHandler.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

std::vector<std::string> heard;

/// Owns the curve of an interpolation that it also receives, and a routine that writes to it.
class CurveOwner : public engine::Behaviour {
  public:
    engine::AnimationCurve curve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    std::string name = "owner";

    void Receive(float value) { heard.push_back(name + "=" + std::to_string(value)); }
    engine::Routine Later() {
        co_await engine::WaitForSeconds(0.5f);
        heard.push_back(name + " resumed");
    }
};

const auto registered = engine::Reflect<CurveOwner>("LifetimeCurveOwner");

struct Fixture {
    TestEngine e{{{"build.json", R"({"scenes": ["Main"]})"},
                  {"scenes/Main.json",
                   R"({"objects": [{"name": "Owner", "components": [{"type": "LifetimeCurveOwner"}]}]})"}}};
    CurveOwner* owner = nullptr;

    Fixture() {
        e->GetScenes().LoadScene("Main");
        e.Frames(1);
        owner = e->GetScenes().Find("Owner")->GetComponent<CurveOwner>();
        heard.clear();
    }
    // Runs a frame after Destroy so that the component is gone on return; owner keeps the old
    // address and must not be used afterwards.
    void DestroyOwner() {
        engine::Destroy(owner->Owner());
        e.Frames(1);
    }
};

}  // namespace

TEST(OwnerLifetime, AnInterpolationOutlivesTheComponentThatHeldItsCurveAndTargetWithoutTouchingThem) {
    Fixture f;
    FloatInterpolationHandler handler;
    using Data = InterpolationData<float>;
    handler.AddOrRefresh(Data(Data::Callback::Bind<&CurveOwner::Receive>(f.owner), 0, 1, 1, f.owner->curve));
    handler.Interpolate(0.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"owner=0.250000"}));

    engine::Ref<CurveOwner> gone(f.owner);
    f.DestroyOwner();
    ASSERT_FALSE(gone);
    // Eight steps add 2 seconds to the 0.25 already run, past the 1-second length, so the entry
    // has to leave the list although its target is gone.
    for (int i = 0; i < 8; ++i)
        handler.Interpolate(0.25f);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(handler.interpolations.empty());
}

TEST(OwnerLifetime, ARoutineOfADestroyedComponentNeverResumes) {
    Fixture f;
    f.owner->StartRoutine(f.owner->Later());
    // The half-second wait must still be pending after these ten frames, since an entry made
    // before the destruction would fail the test too.
    f.e.Frames(10);
    f.DestroyOwner();
    f.e.Frames(60);
    EXPECT_TRUE(heard.empty());
}

TEST(OwnerLifetime, ACopyOfACurveKeepsItsKeysWhenTheOriginalChangesOrGoes) {
    auto original = std::make_unique<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0, 1, 2));
    engine::AnimationCurve copy = *original;
    // The copy was taken before this key is added, so it keeps two keys and still gives 1 at 0.5,
    // halfway from 0 to 2.
    original->AddKey({2, 5, 0, 0});
    EXPECT_EQ(original->Keys().size(), 3u);
    original.reset();
    EXPECT_EQ(copy.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), 1);
}
