/*
 * Checks the timing and bookkeeping of running interpolations: first on a bare handler that is
 * stepped by hand, then through the Interpolator component and the sprite fade helper. Entries are
 * known by their action, so adding an equal action refreshes the entry in its place instead of
 * adding another. A pass walks from the newest entry to the oldest, hands each its value, gives a
 * finished entry its exact end value and end callback, and takes finished entries out. Several
 * tests change the list from inside a callback to pin down what such a change does to the running
 * pass.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/view/AnimationHelper.h"
#include "game/puzzle/view/FloatInterpolationHandler.h"
#include "game/puzzle/view/Interpolator.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

using FloatData = InterpolationData<float>;

// Receives values and end calls for one entry. The log is optional and may be shared by several
// targets to show the order between them.
struct Target {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<float> values;
    int ended = 0;
    void Set(float v) {
        values.push_back(v);
        if (log)
            log->push_back(name + "=" + std::to_string(v));
    }
    void SetVector(engine::Vec3 v) {
        if (log)
            log->push_back(name + ".x=" + std::to_string(v.x));
    }
    void End() {
        ++ended;
        if (log)
            log->push_back(name + " ended");
    }
    // The callbacks hold this object's address, so the target must outlive the entry and stay
    // where it is. Two calls on one target give equal actions, and so address the same entry,
    // whatever the other arguments are.
    FloatData Data(float start, float end, float duration, const engine::AnimationCurve& curve) {
        return FloatData(FloatData::Callback::Bind<&Target::Set>(this), start, end, duration, curve,
                         FloatData::EndCallback::Bind<&Target::End>(this));
    }
};

const engine::AnimationCurve& Linear() {
    return AnimationHelper::LinearCurve();
}

}  // namespace

TEST(InterpolationHandler, LinearCurveDeliversElapsedTimeAndEndTwiceWhenItFinishes) {
    FloatInterpolationHandler handler;
    Target t;
    handler.AddOrRefresh(t.Data(0, 1, 1, Linear()));
    for (int i = 0; i < 5; ++i)
        handler.Interpolate(0.25f);
    // Five passes give six values. The fourth brings the elapsed time to 1, which still counts as
    // running; the fifth passes the duration, so it delivers the curve's last value and then the
    // exact end.
    EXPECT_EQ(t.values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1}));
    EXPECT_EQ(t.ended, 1);
    EXPECT_TRUE(handler.interpolations.empty());
}

TEST(InterpolationHandler, ElapsedTimeEqualToTheDurationDoesNotFinish) {
    FloatInterpolationHandler handler;
    Target t;
    handler.AddOrRefresh(t.Data(0, 1, 0.5f, Linear()));
    // Finishing needs an elapsed time greater than the duration, so 0.5 of 0.5 keeps the entry and
    // the next 0.01 ends it.
    handler.Interpolate(0.5f);
    EXPECT_EQ(t.ended, 0);
    EXPECT_EQ(handler.interpolations.size(), 1u);
    handler.Interpolate(0.01f);
    EXPECT_EQ(t.ended, 1);
}

TEST(InterpolationHandler, ZeroDurationFinishesInTheFirstPassWithTime) {
    FloatInterpolationHandler handler;
    Target t;
    // The curve ends at 2 instead of 1, which makes the two final calls differ: the curve gives 0
    // + 10 * 2 = 20, then the exact end value 10 follows.
    engine::AnimationCurve curve({{0, 0, 0, 0}, {1, 2, 0, 0}});
    handler.AddOrRefresh(t.Data(0, 10, 0, curve));
    handler.Interpolate(0.016f);
    EXPECT_EQ(t.values, (std::vector<float>{20, 10}));
    EXPECT_EQ(t.ended, 1);
    EXPECT_TRUE(handler.interpolations.empty());
}

TEST(InterpolationHandler, CurvesBeyondZeroAndOneGoPastStartAndEnd) {
    FloatInterpolationHandler handler;
    Target t;
    // The curve's value is not held between 0 and 1. Near its start it gives about 10 + 10 * -0.5
    // = 5, and near its end about 10 + 10 * 1.5 = 25. The elapsed time stays just below 10, so no
    // exact end value is mixed in.
    engine::AnimationCurve overshoot({{0, -0.5f, 0, 0}, {1, 1.5f, 0, 0}});
    handler.AddOrRefresh(t.Data(10, 20, 10, overshoot));
    handler.Interpolate(0.0001f);
    handler.Interpolate(9.9998f);
    ASSERT_EQ(t.values.size(), 2u);
    EXPECT_LT(t.values[0], 10);
    EXPECT_GT(t.values[1], 20);
}

TEST(InterpolationHandler, AnEqualActionRestartsTheEntryInPlaceAndDropsItsEnd) {
    FloatInterpolationHandler handler;
    Target first, second, replaced;
    handler.AddOrRefresh(first.Data(0, 1, 1, Linear()));
    handler.AddOrRefresh(second.Data(0, 1, 1, Linear()));
    handler.Interpolate(0.5f);

    // Has the same action as the first entry but another range, duration and end callback. Only
    // the action decides that the two are equal.
    FloatData fresh(FloatData::Callback::Bind<&Target::Set>(&first), 5, 6, 2, Linear(),
                    FloatData::EndCallback::Bind<&Target::End>(&replaced));
    handler.AddOrRefresh(fresh);
    ASSERT_EQ(handler.interpolations.size(), 2u);
    EXPECT_EQ(handler.interpolations[0].Start, 5);
    EXPECT_EQ(handler.interpolations[0].ElapsedTime, 0);

    // One second of the new duration of 2 is half way from 5 to 6. The next 1.5 seconds finish the
    // entry, and only the end callback that came with the refresh is called.
    handler.Interpolate(1);
    EXPECT_FLOAT_EQ(first.values.back(), 5.5f);
    handler.Interpolate(1.5f);
    EXPECT_EQ(first.ended, 0);
    EXPECT_EQ(replaced.ended, 1);
}

TEST(InterpolationHandler, LaterEntriesAdvanceFirstSoTheOlderValueStands) {
    FloatInterpolationHandler handler;
    std::vector<std::string> log;
    Target older{&log, "older"}, newer{&log, "newer"};
    handler.AddOrRefresh(older.Data(0, 1, 1, Linear()));
    handler.AddOrRefresh(newer.Data(0, 1, 1, Linear()));
    handler.Interpolate(0.5f);
    // The newer entry is called first, so when two entries write to the same thing, the older one
    // writes last in each pass and its value stays.
    EXPECT_EQ(log, (std::vector<std::string>{"newer=0.500000", "older=0.500000"}));
}

TEST(InterpolationHandler, EntriesAddedByACallbackWaitForTheNextPass) {
    FloatInterpolationHandler handler;
    Target late;
    bool added = false;
    FloatData starter(FloatData::Callback::Closure([&](float) {
                          // Without this guard every pass would refresh the late entry and set its
                          // elapsed time back to zero.
                          if (added)
                              return;
                          added = true;
                          handler.AddOrRefresh(late.Data(0, 1, 1, Linear()));
                      }),
                      0, 1, 1, Linear());
    handler.AddOrRefresh(starter);
    handler.Interpolate(0.25f);
    // The new entry stands behind the one that added it, and the pass is already moving towards
    // the front, so it gets its first time in the next pass.
    EXPECT_TRUE(late.values.empty());
    handler.Interpolate(0.25f);
    EXPECT_EQ(late.values, std::vector<float>{0.25f});
}

TEST(InterpolationHandler, AnEntryRefreshedBelowTheCurrentOneAdvancesWithItsNewData) {
    FloatInterpolationHandler handler;
    Target low, high;
    handler.AddOrRefresh(low.Data(0, 1, 1, Linear()));
    // Stands after the low entry and therefore runs before it. By the time the pass reaches the
    // low entry, that entry already holds the range 100 to 200 with no time elapsed, so half a
    // second gives 150 and the old range never delivers a value.
    FloatData refresher(FloatData::Callback::Closure([&](float) {
                            handler.AddOrRefresh(FloatData(FloatData::Callback::Bind<&Target::Set>(&low), 100,
                                                           200, 1, Linear()));
                        }),
                        0, 1, 1, Linear());
    handler.AddOrRefresh(refresher);
    handler.Interpolate(0.5f);
    EXPECT_EQ(low.values, std::vector<float>{150});
}

TEST(InterpolationHandler, ClosuresNeverEqualEachOther) {
    FloatInterpolationHandler handler;
    // Both calls wrap the same lambda, yet each closure made is an action of its own, so two
    // entries result. Only a copy of the same data compares equal, and its hash must then be equal
    // too.
    auto make = [] { return FloatData(FloatData::Callback::Closure([](float) {}), 0, 1, 1, Linear()); };
    handler.AddOrRefresh(make());
    handler.AddOrRefresh(make());
    EXPECT_EQ(handler.interpolations.size(), 2u);
    FloatData a = make();
    FloatData copy = a;
    EXPECT_EQ(a, copy);
    EXPECT_EQ(std::hash<FloatData>()(a), std::hash<FloatData>()(copy));
}

TEST(Interpolator, FloatsAdvanceBeforeVectorsEveryFrameAndStandStillWhileDisabled) {
    TestEngine e(TestEngine::Files{
        {"build.json", R"({"scenes": ["Main"]})"},
        {"scenes/Main.json", R"({"objects": [{"name": "I", "components": [{"type": "Interpolator"}]}]})"}});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto* interpolator = e->GetScenes().Find("I")->GetComponent<Interpolator>();
    std::vector<std::string> log;
    Target vector{&log, "vector"}, scalar{&log, "float"};
    // The vector is registered before the float, so the order in the log comes from the component
    // and not from the order of the calls.
    interpolator->Interpolate(InterpolationData<engine::Vec3>(
        InterpolationData<engine::Vec3>::Callback::Bind<&Target::SetVector>(&vector), {}, {1, 0, 0}, 10,
        Linear()));
    interpolator->Interpolate(scalar.Data(0, 1, 10, Linear()));
    e.Frames(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("float=", 0), 0u);
    EXPECT_EQ(log[1].rfind("vector.x=", 0), 0u);

    interpolator->SetEnabled(false);
    e.Frames(3);
    EXPECT_EQ(log.size(), 2u);
    interpolator->SetEnabled(true);
    e.Frames(1);
    // Only two enabled frames count, one before and one after the pause: 2 / 60 seconds of 10. The
    // three disabled frames add no time and are not caught up later.
    EXPECT_NEAR(scalar.values.back(), 2.0f / 60 / 10, 1e-5);
}

TEST(AnimationHelper, TwoFadesOfOneSpriteRunSideBySide) {
    TestEngine e(TestEngine::Files{
        {"build.json", R"({"scenes": ["Main"]})"},
        {"scenes/Main.json", R"({"objects": [{"name": "I", "components": [{"type": "Interpolator"}]},
                      {"name": "S", "components": [{"type": "SpriteRenderer", "color": [0.2, 0.4, 0.6, 1]}]}]})"}});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto* interpolator = e->GetScenes().Find("I")->GetComponent<Interpolator>();
    auto* sprite = e->GetScenes().Find("S")->GetComponent<engine::SpriteRenderer>();
    int ended = 0;
    AnimationHelper::SpriteFade(*interpolator, *sprite, 0, 1, 0.1f, Linear(),
                                engine::Delegate<void()>::Closure([&] { ++ended; }));
    e.Frames(2);
    // Starts two frames after the first fade and does not replace it, so both entries run. Each
    // lasts 0.1 seconds, about 6 frames. The later one also finishes later, which leaves its end
    // value 0 as the final alpha, while the end callback of the first is still called.
    AnimationHelper::SpriteFade(*interpolator, *sprite, 1, 0, 0.1f, Linear());
    EXPECT_EQ(interpolator->floatHandler.interpolations.size(), 2u);
    e.Frames(12);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(sprite->color.a, 0);
    // A fade writes only the alpha and leaves the sprite's other colour channels as they were.
    EXPECT_EQ(sprite->color.r, 0.2f);
    EXPECT_TRUE(interpolator->floatHandler.interpolations.empty());
}

TEST(InterpolationHandler, FinishedEntriesLeaveTogetherAndTheRestKeepTheirOrderAndIdentity) {
    FloatInterpolationHandler handler;
    // Given its full size at once, because the entries keep the addresses of these targets and a
    // growing vector would move them.
    std::vector<Target> targets(6);
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i].name = std::to_string(i);
        // Entries 1, 3 and 4 finish in the second pass.
        float duration = (i == 1 || i == 3 || i == 4) ? 0.15f : 10;
        handler.AddOrRefresh(targets[i].Data(0, 1, duration, Linear()));
    }
    handler.Interpolate(0.1f);
    // Brings every entry to 0.2 seconds, past 0.15 for three of them. Entries 0, 2 and 5 stay and
    // close up to positions 0, 1 and 2.
    handler.Interpolate(0.1f);
    ASSERT_EQ(handler.interpolations.size(), 3u);
    EXPECT_EQ(handler.interpolations[0].Action, FloatData::Callback::Bind<&Target::Set>(&targets[0]));
    EXPECT_EQ(handler.interpolations[1].Action, FloatData::Callback::Bind<&Target::Set>(&targets[2]));
    EXPECT_EQ(handler.interpolations[2].Action, FloatData::Callback::Bind<&Target::Set>(&targets[5]));

    // A refresh after the sweep finds the moved entry; a finished one comes back at the end.
    handler.AddOrRefresh(targets[5].Data(7, 8, 1, Linear()));
    handler.AddOrRefresh(targets[3].Data(3, 4, 1, Linear()));
    ASSERT_EQ(handler.interpolations.size(), 4u);
    EXPECT_EQ(handler.interpolations[2].Start, 7);
    EXPECT_EQ(handler.interpolations[3].Start, 3);
}

TEST(InterpolationHandler, AnEndCallbackThatRegistersItsActionAgainIsRemovedWithTheEntryItRefreshed) {
    FloatInterpolationHandler handler;
    struct Looper {
        FloatInterpolationHandler* handler = nullptr;
        void Set(float) {}
        // Runs while the finished entry is still in the list, so during a pass it refreshes that
        // entry instead of adding a new one. The entry then leaves with the other finished ones,
        // and the refresh is lost. A loop therefore cannot be built by registering the same action
        // from its own end callback.
        void Again() {
            handler->AddOrRefresh(
                FloatData(FloatData::Callback::Bind<&Looper::Set>(this), 10, 20, 1, Linear()));
        }
    } looper{&handler};
    handler.AddOrRefresh(FloatData(FloatData::Callback::Bind<&Looper::Set>(&looper), 0, 1, 0.1f, Linear(),
                                   FloatData::EndCallback::Bind<&Looper::Again>(&looper)));
    handler.Interpolate(0.2f);
    EXPECT_TRUE(handler.interpolations.empty());
    // Registered again after the pass, it is a fresh entry.
    looper.Again();
    EXPECT_EQ(handler.interpolations.size(), 1u);
}

TEST(InterpolationHandler, AnActionThatRefreshesItsOwnEntryGoesOnWithTheAdvancedRecord) {
    FloatInterpolationHandler handler;
    struct Restarter {
        FloatInterpolationHandler* handler = nullptr;
        std::vector<float> values;
        void Set(float v) {
            values.push_back(v);
            if (values.size() == 1)
                handler->AddOrRefresh(
                    FloatData(FloatData::Callback::Bind<&Restarter::Set>(this), 100, 200, 1, Linear()));
        }
    } restarter{&handler};
    handler.AddOrRefresh(
        FloatData(FloatData::Callback::Bind<&Restarter::Set>(&restarter), 0, 1, 1, Linear()));
    handler.Interpolate(0.25f);
    handler.Interpolate(0.25f);
    // The refresh to 100 to 200 made inside the first call does not last: the handler stores its
    // own advanced record after the callback returns. The second pass therefore gives 0.5 from the
    // first range, where a kept refresh would have given 125.
    EXPECT_EQ(restarter.values, (std::vector<float>{0.25f, 0.5f}));
    ASSERT_EQ(handler.interpolations.size(), 1u);
    EXPECT_EQ(handler.interpolations[0].Start, 0);
}

TEST(InterpolationHandler, AFinishingEntryWhoseCallbackGrowsTheListStillEndsOnce) {
    FloatInterpolationHandler handler;
    int ended = 0;
    std::vector<float> values;
    // Adds 64 entries while its own entry is being finished, so the list's storage may move in the
    // middle of that work. The size check limits this to the first value, as the exact end value
    // calls the action a second time.
    FloatData grower(FloatData::Callback::Closure([&](float v) {
                         values.push_back(v);
                         if (values.size() == 1)
                             for (int i = 0; i < 64; ++i)
                                 handler.AddOrRefresh(FloatData(FloatData::Callback::Closure([](float) {}), 0,
                                                                1, 1, Linear()));
                     }),
                     0, 10, 0.1f, Linear(), engine::Delegate<void()>::Closure([&] { ++ended; }));
    handler.AddOrRefresh(grower);
    handler.Interpolate(0.2f);
    // The curve's last value and the exact end are both 10 here. The growth between them must
    // neither lose nor repeat the end call.
    EXPECT_EQ(values, (std::vector<float>{10, 10}));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(handler.interpolations.size(), 64u);
    // None of the added entries may get time from the pass in which they were added.
    for (const FloatData& d : handler.interpolations)
        EXPECT_EQ(d.ElapsedTime, 0);
}

TEST(InterpolationHandler, AfterOneOfManyFinishesPositionsAndRefreshesSkipItsPlace) {
    FloatInterpolationHandler handler;
    std::vector<std::string> log;
    std::vector<Target> targets(10);
    for (size_t i = 0; i < targets.size(); ++i) {
        targets[i].log = &log;
        targets[i].name = std::to_string(i);
        handler.AddOrRefresh(targets[i].Data(0, 1, i == 2 ? 0.15f : 10, Linear()));
    }
    handler.Interpolate(0.1f);
    handler.Interpolate(0.1f);
    EXPECT_EQ(targets[2].ended, 1);
    ASSERT_EQ(handler.interpolations.size(), 9u);
    // With entry 2 gone, position 2 is the former entry 3. Indexing, size and iteration have to
    // agree on the nine that are left.
    EXPECT_EQ(handler.interpolations[2].Action, FloatData::Callback::Bind<&Target::Set>(&targets[3]));
    EXPECT_EQ(std::distance(handler.interpolations.begin(), handler.interpolations.end()), 9);

    // Entry 6 now stands at position 5. The refresh must find it there by its action and keep its
    // place in the order.
    handler.AddOrRefresh(targets[6].Data(5, 6, 1, Linear()));
    EXPECT_EQ(handler.interpolations[5].Start, 5);
    log.clear();
    handler.Interpolate(0.5f);
    std::vector<std::string> order;
    // Keeps the name before the equals sign, since only the order of the calls matters here.
    for (const std::string& line : log)
        order.push_back(line.substr(0, line.find('=')));
    // Newest to oldest without 2. The refreshed entry 6 is still called between 7 and 5, and half
    // a second of its new range gives 5.5.
    EXPECT_EQ(order, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "1", "0"}));
    EXPECT_FLOAT_EQ(targets[6].values.back(), 5.5f);
}
