/*
 * Keeps the reading settings in memory and writes each change through to the settings store under
 * the same key it was loaded from, so both sides must agree on key and encoding.
 */
#include "toolkit/StoryPreferences.h"

#include "engine/settings/Settings.h"

namespace toolkit {

namespace {

// Casts only 1 and 2; any other stored number, such as 7, becomes Off rather than an enum value
// without a name.
SkipMode SkipOf(int stored) {
    return stored == 1 || stored == 2 ? static_cast<SkipMode>(stored) : SkipMode::Off;
}

}  // namespace

StoryPreferences::StoryPreferences(engine::Settings& store)
    : store_(store),
      textSpeed_(store.GetFloat("toolkit_text_speed", kDefaultTextSpeed)),
      autoAdvance_(store.GetInt("toolkit_auto_advance", 0) == 1),
      autoDelay_(store.GetFloat("toolkit_auto_delay", kDefaultAutoDelay)),
      skip_(SkipOf(store.GetInt("toolkit_skip", 0))) {}

void StoryPreferences::SetTextSpeed(float charactersPerSecond) {
    // Clamped before storing, so -5 is both kept and saved as 0.
    textSpeed_ = charactersPerSecond < 0 ? 0 : charactersPerSecond;
    store_.SetFloat("toolkit_text_speed", textSpeed_);
}

void StoryPreferences::SetAutoAdvance(bool on) {
    autoAdvance_ = on;
    store_.SetInt("toolkit_auto_advance", on ? 1 : 0);
}

void StoryPreferences::SetAutoAdvanceDelay(float seconds) {
    autoDelay_ = seconds < 0 ? 0 : seconds;
    store_.SetFloat("toolkit_auto_delay", autoDelay_);
}

void StoryPreferences::SetSkip(SkipMode mode) {
    skip_ = mode;
    store_.SetInt("toolkit_skip", static_cast<int>(mode));
}

}  // namespace toolkit
