/*
 * Runs a routine that counts seconds and announces each new count, until the game-over event fires
 * or the component is disabled. OnStart subscribes and starts the routine; OnDisable stops it and
 * drops the subscriptions.
 */
#include "game/puzzle/view/Timer.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/CallbackCodecs.h"
#include "game/puzzle/view/Yielder.h"

namespace {

const auto registered = engine::Reflect<Timer>("Timer")
                            .Field("onGameOver", &Timer::onGameOver)
                            .Field("elapsedSeconds", &Timer::elapsedSeconds)
                            .Field("OnTimeChanged", &Timer::OnTimeChanged)
                            .Method("StopTimer", &Timer::StopTimer);

}  // namespace

NativeEvent<>::Handler Timer::StopHandler() {
    // Removing a listener needs a handler bound to the same method and object as the one added, so
    // both calls take it from here.
    return NativeEvent<>::Handler::Bind<&Timer::StopTimer>(this);
}

void Timer::OnStart() {
    onGameOver->AddListener(StopHandler());
    routine = StartRoutine(MeasureTime());
}

void Timer::OnDisable() {
    StopRoutine(routine);
    if (onGameOver)
        onGameOver->RemoveListener(StopHandler());
    OnTimeChanged.Clear();
}

void Timer::StopTimer() {
    StopRoutine(routine);
}

engine::Routine Timer::MeasureTime() {
    // Yielder owns this wait object and keeps it, so the reference stays valid while the routine
    // is suspended.
    engine::WaitForSeconds& second = Yielder::WaitForSeconds(1);
    while (true) {
        // The wait comes before the count, so from 0 the first value raised is 1; the starting
        // value is not announced.
        co_await second;
        ++elapsedSeconds;
        if (!OnTimeChanged.Empty())
            OnTimeChanged.Raise(elapsedSeconds);
    }
}
