#include "toolkit/StoryPreferences.h"

#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"

namespace toolkit {

namespace {

// Lines read the preferences every frame; the store is read once per engine.
struct Cached {
    engine::Settings* store = nullptr;
    float textSpeed = StoryPreferences::kDefaultTextSpeed;
    bool autoAdvance = false;
    float autoDelay = StoryPreferences::kDefaultAutoDelay;
    SkipMode skip = SkipMode::Off;
};

Cached& Prefs() {
    static Cached cached;
    engine::Settings& store = engine::Engine::Get().GetSettings();
    if (cached.store != &store) {
        cached.store = &store;
        cached.textSpeed = store.GetFloat("toolkit_text_speed", StoryPreferences::kDefaultTextSpeed);
        cached.autoAdvance = store.GetInt("toolkit_auto_advance", 0) == 1;
        cached.autoDelay = store.GetFloat("toolkit_auto_delay", StoryPreferences::kDefaultAutoDelay);
        int skip = store.GetInt("toolkit_skip", 0);
        cached.skip = skip == 1 || skip == 2 ? static_cast<SkipMode>(skip) : SkipMode::Off;
    }
    return cached;
}

}  // namespace

float StoryPreferences::TextSpeed() {
    return Prefs().textSpeed;
}

void StoryPreferences::SetTextSpeed(float charactersPerSecond) {
    Prefs().textSpeed = charactersPerSecond < 0 ? 0 : charactersPerSecond;
    Prefs().store->SetFloat("toolkit_text_speed", Prefs().textSpeed);
}

bool StoryPreferences::AutoAdvance() {
    return Prefs().autoAdvance;
}

void StoryPreferences::SetAutoAdvance(bool on) {
    Prefs().autoAdvance = on;
    Prefs().store->SetInt("toolkit_auto_advance", on ? 1 : 0);
}

float StoryPreferences::AutoAdvanceDelay() {
    return Prefs().autoDelay;
}

void StoryPreferences::SetAutoAdvanceDelay(float seconds) {
    Prefs().autoDelay = seconds < 0 ? 0 : seconds;
    Prefs().store->SetFloat("toolkit_auto_delay", Prefs().autoDelay);
}

SkipMode StoryPreferences::Skip() {
    return Prefs().skip;
}

void StoryPreferences::SetSkip(SkipMode mode) {
    Prefs().skip = mode;
    Prefs().store->SetInt("toolkit_skip", static_cast<int>(mode));
}

}  // namespace toolkit
