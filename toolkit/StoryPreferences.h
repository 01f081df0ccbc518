#pragma once

namespace engine {
class Settings;
}

namespace toolkit {

enum class SkipMode { Off = 0, ReadLines = 1, All = 2 };

/// The player's choices for reading, kept in the settings store they are asked of.
class StoryPreferences {
  public:
    /// Characters per second; 0 writes lines at once.
    static float TextSpeed(engine::Settings& store);
    static void SetTextSpeed(engine::Settings& store, float charactersPerSecond);
    static bool AutoAdvance(engine::Settings& store);
    static void SetAutoAdvance(engine::Settings& store, bool on);
    /// Seconds a written line stays before auto-advance goes on.
    static float AutoAdvanceDelay(engine::Settings& store);
    static void SetAutoAdvanceDelay(engine::Settings& store, float seconds);
    static SkipMode Skip(engine::Settings& store);
    static void SetSkip(engine::Settings& store, SkipMode mode);

    static constexpr float kDefaultTextSpeed = 40;
    static constexpr float kDefaultAutoDelay = 1.5f;
};

}  // namespace toolkit
