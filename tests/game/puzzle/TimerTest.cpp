/*
 * Runs a small scene with a timer, a label and a game-over event, and checks the counting, the
 * label text and what ends the count. Clock loads the scene and keeps pointers into it, so they
 * are valid only while its engine lives and the scene stays loaded. Time passes only when a test
 * steps frames. The last test covers the cached wait objects and needs no scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/view/Timer.h"
#include "game/puzzle/view/TimerDisplay.h"
#include "game/puzzle/view/Yielder.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

const char* kClockScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Clock", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "--:--"},
      {"type": "TimerDisplay", "text": "Canvas/Clock", "timer": "Timer"}]}]},
  {"name": "Timer", "components": [{"type": "Timer", "onGameOver": "events/over.json"}]}
]})";

struct Clock {
    TestEngine e{{{"build.json", R"({"scenes": ["Main"]})"},
                  {"events/over.json", R"({"type": "NativeEvent"})"},
                  {"scenes/Main.json", kClockScene}}};
    Timer* timer = nullptr;
    engine::Text* label = nullptr;
    std::shared_ptr<NativeEvent<>> over;

    Clock() {
        e->GetScenes().LoadScene("Main");
        e.Frames(2);
        timer = e->GetScenes().Find("Timer")->GetComponent<Timer>();
        label = e->GetScenes().Find("Clock")->GetComponent<engine::Text>();
        over = e->GetAssets().Load<NativeEvent<>>("events/over.json");
    }
    // Converts seconds to frames at 60 per second; adding 0.5 before the cast rounds to the
    // nearest frame, so 2.6 gives 156.
    void Seconds(float s) { e.Frames(static_cast<int>(s * 60 + 0.5f)); }
};

}  // namespace

TEST(Timer, CountsWholeSecondsUntilGameOverAndShowsThem) {
    Clock c;
    c.Seconds(0.5f);
    EXPECT_EQ(c.label->text, "--:--");
    // The total is now 3.1 seconds, just past the third tick, so frame rounding cannot decide the
    // result.
    c.Seconds(2.6f);
    EXPECT_EQ(c.timer->elapsedSeconds, 3);
    EXPECT_EQ(c.label->text, "00:03");

    // Subscribing after the third tick means that any call counted here would be a tick after game
    // over. The component itself must stay enabled.
    int raised = 0;
    c.timer->OnTimeChanged.Add(engine::Event<int>::Handler::Closure([&](int) { ++raised; }));
    c.over->Invoke();
    c.Seconds(3);
    EXPECT_EQ(c.timer->elapsedSeconds, 3);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(c.label->text, "00:03");
    EXPECT_TRUE(c.timer->IsActiveAndEnabled());
}

TEST(Timer, GameOverInTheFirstSecondLeavesTheSceneText) {
    Clock c;
    c.Seconds(0.5f);
    c.over->Invoke();
    c.Seconds(2);
    EXPECT_EQ(c.timer->elapsedSeconds, 0);
    EXPECT_EQ(c.label->text, "--:--");
}

TEST(Timer, DisablingStopsForGoodAndDropsTheSubscribers) {
    Clock c;
    c.timer->SetEnabled(false);
    // Enabling again does not restart the count, nor does it restore the subscription to the
    // game-over event.
    c.timer->SetEnabled(true);
    c.Seconds(3);
    EXPECT_EQ(c.timer->elapsedSeconds, 0);
    EXPECT_TRUE(c.timer->OnTimeChanged.Empty());
    EXPECT_EQ(c.over->_event.Count(), 0u);
}

TEST(TimerDisplay, ShowsMinutesAndSecondsWithoutHours) {
    Clock c;
    // Whole hours are dropped rather than carried into the minutes: 3661 is 1 hour, 1 minute and 1
    // second, and shows as 01:01.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {3600, "00:00"}, {3661, "01:01"}};
    auto* display = c.e->GetScenes().Find("Clock")->GetComponent<TimerDisplay>();
    for (auto [seconds, shown] : cases) {
        display->UpdateDisplay(seconds);
        EXPECT_EQ(c.label->text, shown) << seconds;
    }
}

TEST(Yielder, HandsOutOneWaitObjectPerDuration) {
    // Comparing addresses shows that equal durations share one cached object, while a different
    // duration gets its own.
    EXPECT_EQ(&Yielder::WaitForSeconds(1), &Yielder::WaitForSeconds(1));
    EXPECT_NE(&Yielder::WaitForSeconds(1), &Yielder::WaitForSeconds(1.5f));
    EXPECT_EQ(Yielder::WaitForSeconds(1.5f).Seconds(), 1.5f);
    EXPECT_EQ(&Yielder::EndOfFrame(), &Yielder::EndOfFrame());
}
