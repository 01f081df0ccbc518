#pragma once

namespace toolkit {

enum class SkipMode { Off = 0, ReadLines = 1, All = 2 };

/// The player's choices for reading, kept in the settings store.
class StoryPreferences {
  public:
    /// Characters per second; 0 writes lines at once.
    static float TextSpeed();
    static void SetTextSpeed(float charactersPerSecond);
    static bool AutoAdvance();
    static void SetAutoAdvance(bool on);
    /// Seconds a written line stays before auto-advance goes on.
    static float AutoAdvanceDelay();
    static void SetAutoAdvanceDelay(float seconds);
    static SkipMode Skip();
    static void SetSkip(SkipMode mode);

    static constexpr float kDefaultTextSpeed = 40;
    static constexpr float kDefaultAutoDelay = 1.5f;
};

}  // namespace toolkit
