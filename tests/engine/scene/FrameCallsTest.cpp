/*
 * Checks which frame calls reach a behaviour, in which order, and what happens when behaviours are
 * switched during a frame. Small behaviour types write "tag.call" into one shared list through
 * Note. The tests run a first frame to get starting calls out of the way, clear the list, then
 * compare the calls of later frames in exact order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// Shared by the tests in this file, so each clears it before the calls it compares.
std::vector<std::string> calls;

class Logged : public Behaviour {
  public:
    std::string tag;

  protected:
    void Note(const char* call) { calls.push_back(tag + "." + call); }
};

/// Updates only through its base.
class UpdatingBase : public Logged {
  public:
    void OnUpdate() override { Note("update"); }
};
// Overrides nothing itself, so its update is reached only if calls found in a base class count.
class InheritsUpdate : public UpdatingBase {};

/// Its late update is private.
class LateOnly : public Logged {
    void OnLateUpdate() override { Note("late"); }
};

class FixedOnly : public Logged {
  public:
    void OnFixedUpdate() override { Note("fixed"); }
};

/// Turns another behaviour on or off in its update.
class Switcher : public Logged {
  public:
    // Used for one switch and then reset to null, so later updates leave the other behaviour
    // alone.
    Behaviour* target = nullptr;
    bool enable = true;
    void OnUpdate() override {
        Note("update");
        if (target) {
            target->SetEnabled(enable);
            target = nullptr;
        }
    }
};

class EveryCall : public Logged {
  public:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};

template <class T>
T* Add(TestEngine& e, const std::string& tag, bool enabled = true) {
    auto* b = e->GetScenes().CreateObject(tag).AddComponent<T>();
    // Note reads the tag at the time of the call, so it is set before SetEnabled can trigger
    // OnEnable.
    b->tag = tag;
    b->SetEnabled(enabled);
    return b;
}

}  // namespace

TEST(FrameCalls, ReachEveryTypeThatHasThemAlsoThroughABaseOrAPrivateOverride) {
    TestEngine e;
    Add<InheritsUpdate>(e, "inherits");
    Add<LateOnly>(e, "late");
    Add<FixedOnly>(e, "fixed");
    e.Frames(1);
    calls.clear();
    // The second frame of 1/60 s owes the first fixed step of 0.02 s.
    e.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed.fixed", "inherits.update", "late.late"}));
}

TEST(FrameCalls, ABehaviourEnabledOrDisabledInAnUpdateIsCalledFromTheNextFrameOnInEnableOrder) {
    TestEngine e;
    auto* first = Add<EveryCall>(e, "first");
    auto* switcher = Add<Switcher>(e, "switcher");
    // Created disabled, so its start is still to come when the switcher enables it.
    auto* late = Add<EveryCall>(e, "late", false);
    e.Frames(1);
    calls.clear();

    switcher->target = late;
    e.Frames(1);
    // OnEnable runs at once inside the switcher's update, but the start, update and late update of
    // the newly enabled behaviour wait for the next frame.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first.update", "switcher.update", "late.enable", "first.late"}));

    calls.clear();
    e.Frames(1);
    // The pending start runs before the updates of the whole frame, not just before the
    // behaviour's own update.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.start", "first.update", "switcher.update", "late.update",
                                               "first.late", "late.late"}));

    // Turned off before its turn in the same pass, it is skipped from then on.
    calls.clear();
    switcher->target = late;
    switcher->enable = false;
    e.Frames(1);
    // The switcher comes before "late" in the order, so neither the update nor the late update of
    // "late" runs in this frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"first.update", "switcher.update", "first.late"}));

    // Enabled again, it goes after those enabled before it.
    calls.clear();
    first->SetEnabled(false);
    late->SetEnabled(true);
    first->SetEnabled(true);
    e.Frames(1);
    // The two enable calls come from SetEnabled, before the frame. The order is now switcher,
    // late, first, since "first" was enabled last, and enabling again does not repeat the start.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.enable", "first.enable", "switcher.update",
                                               "late.update", "first.update", "late.late", "first.late"}));
}
