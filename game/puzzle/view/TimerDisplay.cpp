/*
 * Writes a timer's count into a text whenever it changes. It subscribes on start and unsubscribes
 * on destroy, building the same handler both times. Until the first change the text keeps whatever
 * it held.
 */
#include "game/puzzle/view/TimerDisplay.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "game/puzzle/view/Timer.h"

namespace {

const auto registered = engine::Reflect<TimerDisplay>("TimerDisplay")
                            .Field("text", &TimerDisplay::text)
                            .Field("timer", &TimerDisplay::timer)
                            .Method("UpdateDisplay", &TimerDisplay::UpdateDisplay);

}  // namespace

void TimerDisplay::OnStart() {
    timer->OnTimeChanged.Add(Handler());
}

void TimerDisplay::OnDestroy() {
    // The timer can be gone before this component is, and then there is nothing to unsubscribe
    // from.
    if (timer)
        timer->OnTimeChanged.Remove(Handler());
}

engine::Event<int>::Handler TimerDisplay::Handler() {
    return engine::Event<int>::Handler::Bind<&TimerDisplay::UpdateDisplay>(this);
}

void TimerDisplay::UpdateDisplay(int elapsedSeconds) {
    // A time span shows the magnitude of each part; a count is never negative anyway.
    long span = std::labs(static_cast<long>(elapsedSeconds));
    char shown[8];
    // Both parts are taken modulo 60, so each needs two digits and the text fits the buffer: 3725
    // seconds show as "02:05".
    std::snprintf(shown, sizeof shown, "%02ld:%02ld", span / 60 % 60, span % 60);
    text->text = shown;
}
