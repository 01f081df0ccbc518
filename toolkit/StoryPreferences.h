#pragma once

namespace engine {
class Settings;
}

namespace toolkit {

enum class SkipMode { Off = 0, ReadLines = 1, All = 2 };

/// The player's choices for reading, kept in the settings store. Lines ask for them every frame, so the
/// store is read once, when they are made, and written on each change.
class StoryPreferences {
  public:
    /// store: not owned, outlives this.
    explicit StoryPreferences(engine::Settings& store);

    /// Characters per second; 0 writes lines at once.
    float TextSpeed() const { return textSpeed_; }
    void SetTextSpeed(float charactersPerSecond);
    bool AutoAdvance() const { return autoAdvance_; }
    void SetAutoAdvance(bool on);
    /// Seconds a written line stays before auto-advance goes on.
    float AutoAdvanceDelay() const { return autoDelay_; }
    void SetAutoAdvanceDelay(float seconds);
    SkipMode Skip() const { return skip_; }
    void SetSkip(SkipMode mode);

    static constexpr float kDefaultTextSpeed = 40;
    static constexpr float kDefaultAutoDelay = 1.5f;

  private:
    engine::Settings& store_;
    float textSpeed_;
    bool autoAdvance_;
    float autoDelay_;
    SkipMode skip_;
};

}  // namespace toolkit
