/*
 * Serves the player's reading preferences from one in-memory copy backed by the settings store.
 * Getters answer from that copy through Prefs, while setters change the copy first and then write
 * the same value to the store, so the two stay in step.
 */
#include "toolkit/StoryPreferences.h"

#include "engine/settings/Settings.h"

namespace toolkit {

namespace {

// Lines read the preferences every frame; a store is read once, when it is first asked.
struct Cached {
    // Store the other fields were read from; null until the first call, so that call loads them.
    engine::Settings* store = nullptr;
    float textSpeed = StoryPreferences::kDefaultTextSpeed;
    bool autoAdvance = false;
    float autoDelay = StoryPreferences::kDefaultAutoDelay;
    SkipMode skip = SkipMode::Off;
};

Cached& Prefs(engine::Settings& store) {
    static Cached cached;
    // One store is held at a time: asking for another overwrites all four values, and going back
    // to the first reads it again.
    if (cached.store != &store) {
        cached.store = &store;
        cached.textSpeed = store.GetFloat("toolkit_text_speed", StoryPreferences::kDefaultTextSpeed);
        cached.autoAdvance = store.GetInt("toolkit_auto_advance", 0) == 1;
        cached.autoDelay = store.GetFloat("toolkit_auto_delay", StoryPreferences::kDefaultAutoDelay);
        int skip = store.GetInt("toolkit_skip", 0);
        // Checked before the cast because SkipMode has just 0, 1 and 2; a stored 3 or -1 becomes
        // Off.
        cached.skip = skip == 1 || skip == 2 ? static_cast<SkipMode>(skip) : SkipMode::Off;
    }
    return cached;
}

}  // namespace

float StoryPreferences::TextSpeed(engine::Settings& store) {
    return Prefs(store).textSpeed;
}

void StoryPreferences::SetTextSpeed(engine::Settings& store, float charactersPerSecond) {
    // Negative speeds become 0, and the clamped value is what gets stored: -5 is kept and saved as
    // 0.
    Prefs(store).textSpeed = charactersPerSecond < 0 ? 0 : charactersPerSecond;
    store.SetFloat("toolkit_text_speed", Prefs(store).textSpeed);
}

bool StoryPreferences::AutoAdvance(engine::Settings& store) {
    return Prefs(store).autoAdvance;
}

void StoryPreferences::SetAutoAdvance(engine::Settings& store, bool on) {
    Prefs(store).autoAdvance = on;
    store.SetInt("toolkit_auto_advance", on ? 1 : 0);
}

float StoryPreferences::AutoAdvanceDelay(engine::Settings& store) {
    return Prefs(store).autoDelay;
}

void StoryPreferences::SetAutoAdvanceDelay(engine::Settings& store, float seconds) {
    Prefs(store).autoDelay = seconds < 0 ? 0 : seconds;
    store.SetFloat("toolkit_auto_delay", Prefs(store).autoDelay);
}

SkipMode StoryPreferences::Skip(engine::Settings& store) {
    return Prefs(store).skip;
}

void StoryPreferences::SetSkip(engine::Settings& store, SkipMode mode) {
    Prefs(store).skip = mode;
    store.SetInt("toolkit_skip", static_cast<int>(mode));
}

}  // namespace toolkit
