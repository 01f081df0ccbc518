#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioCategory.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Services;
class Settings;
class Text;
}  // namespace engine
namespace toolkit {
class SayDialog;
class StoryPreferences;
}  // namespace toolkit

/// The player's preferences for reading, kept in the settings store: text speed, the auto-forward delay,
/// what skip passes, the size of the lines' text (the dialogue box grows with it), a high-contrast dialogue
/// box, the language (the story keeps its place and goes on in the new one) and self-voicing. Each value
/// label shows the stored value; the buttons beside it change it at once. The music, sound and voice volumes
/// are the audio categories' gains, so they scale every source, on a mixer of the story's or not.
class GamePreferences : public engine::Behaviour {
  public:
    static constexpr const char* kTextSizeKey = "text_size";
    static constexpr const char* kHighContrastKey = "high_contrast";
    static constexpr int kSmallestTextSize = 100, kLargestTextSize = 200;

    /// The panel that shows the values; the box is styled whether it is shown or not.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> speedValue;
    engine::Ref<engine::Text> delayValue;
    engine::Ref<engine::Text> skipValue;
    engine::Ref<engine::Text> sizeValue;
    engine::Ref<engine::Text> contrastValue;
    engine::Ref<engine::Text> languageValue;
    engine::Ref<engine::Text> voicingValue;
    engine::Ref<engine::Text> musicValue;
    engine::Ref<engine::Text> soundValue;
    engine::Ref<engine::Text> voiceValue;

    /// Percent, 100..200.
    static int TextSize(engine::Settings& store);
    static bool HighContrast(engine::Settings& store);

    void OnLoad() override;
    void OnUpdate() override;

    void SlowerText();
    void FasterText();
    void ShorterDelay();
    void LongerDelay();
    void CycleSkip();
    void SmallerText();
    void LargerText();
    void ToggleContrast();
    void NextLanguage();
    void ToggleSelfVoicing();
    void QuieterMusic();
    void LouderMusic();
    void QuieterSound();
    void LouderSound();
    void QuieterVoice();
    void LouderVoice();
    /// Percent, 0..100.
    static int Volume(engine::Settings& store, engine::AudioCategory category);
    /// The stored volumes as the audio categories' gains.
    static void ApplyVolumes(const engine::Services& services);

    /// The labels again, from the store.
    void Refresh();

  private:
    /// The dialogue box as its template made it, before any text size or contrast.
    struct BoxLook {
        float storySize = 0, panelHeight = 0;
        engine::Color storyColour, nameColour, panelColour, plateColour;
    };
    toolkit::StoryPreferences& Prefs() const;
    /// Sizes and colours the dialogue box as the store says.
    void Style(toolkit::SayDialog& dialog);
    void ApplyLanguage(const std::string& language);
    void ChangeVolume(engine::AudioCategory category, int by);
    /// Puts each source that says nothing of its category, and goes through no mixer, in the category of what
    /// it plays.
    void SortSources();

    engine::Ref<toolkit::SayDialog> styled_;
    BoxLook look_;
    int styledSize_ = 0;
    bool styledContrast_ = false;
    bool panelShown_ = false;
    int framesToRouting_ = 0;
};
