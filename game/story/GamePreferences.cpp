/*
 * Turns the preference panel's buttons into stored values and applies them to the running chapter.
 * Each button method clamps or cycles one value, stores it and calls Refresh, which rewrites the
 * value labels from the store. Text size and contrast are not applied by their buttons: OnUpdate
 * compares the stored values with those last styled and calls Style on a difference. Volumes go
 * straight to the audio categories, and a periodic pass gives sources without a category one of
 * their own. A language change reloads the table first and then refreshes what shows text.
 */
#include "game/story/GamePreferences.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/start/LanguageManager.h"
#include "game/start/TextoUI.h"
#include "game/story/SelfVoicing.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/MusicManager.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryPreferences.h"
#include "toolkit/StorySession.h"

namespace {

using toolkit::SkipMode;
using toolkit::StoryPreferences;

// Scenes bind labels and buttons through these names, so a method left out here cannot be called
// from a button by name.
const auto registered = engine::Reflect<GamePreferences>("GamePreferences")
                            .Field("panel", &GamePreferences::panel)
                            .Field("speedValue", &GamePreferences::speedValue)
                            .Field("delayValue", &GamePreferences::delayValue)
                            .Field("skipValue", &GamePreferences::skipValue)
                            .Field("sizeValue", &GamePreferences::sizeValue)
                            .Field("contrastValue", &GamePreferences::contrastValue)
                            .Field("languageValue", &GamePreferences::languageValue)
                            .Field("voicingValue", &GamePreferences::voicingValue)
                            .Field("musicValue", &GamePreferences::musicValue)
                            .Field("soundValue", &GamePreferences::soundValue)
                            .Field("voiceValue", &GamePreferences::voiceValue)
                            .Method("QuieterMusic", &GamePreferences::QuieterMusic)
                            .Method("LouderMusic", &GamePreferences::LouderMusic)
                            .Method("QuieterSound", &GamePreferences::QuieterSound)
                            .Method("LouderSound", &GamePreferences::LouderSound)
                            .Method("QuieterVoice", &GamePreferences::QuieterVoice)
                            .Method("LouderVoice", &GamePreferences::LouderVoice)
                            .Method("SlowerText", &GamePreferences::SlowerText)
                            .Method("FasterText", &GamePreferences::FasterText)
                            .Method("ShorterDelay", &GamePreferences::ShorterDelay)
                            .Method("LongerDelay", &GamePreferences::LongerDelay)
                            .Method("CycleSkip", &GamePreferences::CycleSkip)
                            .Method("SmallerText", &GamePreferences::SmallerText)
                            .Method("LargerText", &GamePreferences::LargerText)
                            .Method("ToggleContrast", &GamePreferences::ToggleContrast)
                            .Method("NextLanguage", &GamePreferences::NextLanguage)
                            .Method("ToggleSelfVoicing", &GamePreferences::ToggleSelfVoicing)
                            .Method("Refresh", &GamePreferences::Refresh);

// Characters per second, slowest first; 0 writes each line at once.
constexpr float kSpeeds[] = {10, 20, 30, 40, 60, 90, 0};
// In seconds.
constexpr float kShortestDelay = 0.5f, kLongestDelay = 5, kDelayStep = 0.5f;
// In percent of the size the dialogue box was designed with.
constexpr int kSizeStep = 25;
// In percentage points of full volume.
constexpr int kVolumeStep = 10;
// Frames between looks for sources that came since (a sound made for a line).
constexpr int kRoutingEvery = 30;

// The stored key is built from the category's name, so renaming a category would lose the player's
// stored volume.
std::string VolumeKey(engine::AudioCategory category) {
    return std::string("volume_") + engine::AudioCategoryName(category);
}

// The music manager keeps its sources on children named after what they play.
const char* CategoryOf(const engine::AudioSource& source) {
    // A source on the dialogue box's own object counts as voice, whatever its parent is.
    if (source.Owner().GetComponent<toolkit::SayDialog>())
        return "Voice";
    const engine::SceneObject* parent = source.Owner().Parent();
    // Both conditions are needed: a child of the music manager whose name does not begin with
    // "Music" plays something else and falls through to "Sound".
    if (parent && parent->GetComponent<toolkit::MusicManager>() && source.Owner().name.starts_with("Music"))
        return "Music";
    return "Sound";
}

struct Language {
    const char* name;
    /// In its own language, as a player looking for it would read it.
    const char* shown;
};
// The order is the one NextLanguage steps through, and the first entry is where it starts for an
// unknown stored language.
constexpr Language kLanguages[] = {
    {"english", "English"}, {"spanish", "Español"}, {"portuguese", "Português"}, {"thai", "ไทย"}};

const engine::Color kContrastBox{0.07f, 0.07f, 0.07f, 1}, kContrastText{1, 1, 1, 1};

int SpeedIndex(float speed) {
    // Finds the first listed speed that is at least the given one: 35 passes 10, 20 and 30 and
    // gives index 3, the 40. The 0 at the end matches by equality alone, since it means instant
    // and not slowest.
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        if (speed == kSpeeds[i] || (kSpeeds[i] > 0 && speed > 0 && speed <= kSpeeds[i]))
            return static_cast<int>(i);
    // Reached by values outside the list: a negative speed counts as instant (index 6), one above
    // 90 as the fastest written speed (index 5).
    return speed <= 0 ? static_cast<int>(std::size(kSpeeds)) - 1 : static_cast<int>(std::size(kSpeeds)) - 2;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

std::string OnOff(const engine::Services& s, bool on) {
    return LanguageManager::GetText(s, on ? "pref_on" : "pref_off");
}

// "1.5 s", written as the language writes a number of seconds.
std::string Seconds(const engine::Services& s, float seconds) {
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", seconds);
    std::string language = s.GetSettings().GetString("lang", "english");
    std::string text = number;
    // These two languages write a decimal comma: 1.5 becomes "1,5".
    if (language == "spanish" || language == "portuguese")
        std::replace(text.begin(), text.end(), '.', ',');
    std::string format = LanguageManager::GetText(s, "pref_seconds");
    size_t at = format.find("{0}");
    // The 3 is the length of "{0}". A text without the placeholder, such as the bare key when the
    // table lacks it, gives the number alone.
    return at == std::string::npos ? text : format.replace(at, 3, text);
}

engine::RectTransform* PanelRect(toolkit::SayDialog& dialog) {
    // The box's background is taken to be the direct parent of its story text; a box built
    // otherwise gives null, and Style then leaves the background alone.
    engine::SceneObject* panel = dialog.storyText ? dialog.storyText->Owner().Parent() : nullptr;
    return panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

toolkit::StoryPreferences& GamePreferences::Prefs() const {
    return toolkit::StorySession::Of(GetServices()).Preferences();
}

int GamePreferences::TextSize(engine::Settings& store) {
    // A stored value outside the range is brought inside on reading, so the callers can use the
    // result without checking it. With nothing stored, the smallest size applies.
    return std::clamp(store.GetInt(kTextSizeKey, kSmallestTextSize), kSmallestTextSize, kLargestTextSize);
}

bool GamePreferences::HighContrast(engine::Settings& store) {
    return store.GetInt(kHighContrastKey, 0) != 0;
}

void GamePreferences::OnLoad() {
    // The stored volumes have to hold from the chapter's start, not just once the panel has been
    // opened.
    ApplyVolumes(GetServices());
}

void GamePreferences::OnUpdate() {
    // The dialogue box may be made only when the first line is said.
    toolkit::SayDialog* dialog = styled_.Get();
    // The search is made only while no box is styled; once one is known, its reference is used
    // directly.
    if (!dialog)
        dialog = GetServices().GetScenes().FindObjectOfType<toolkit::SayDialog>();
    engine::Settings& store = GetServices().GetSettings();
    // Restyles for a new box or a changed setting, so an unchanged frame costs no more than
    // reading the settings.
    if (dialog &&
        (dialog != styled_.Get() || styledSize_ != TextSize(store) || styledContrast_ != HighContrast(store)))
        Style(*dialog);
    // Each speaker's line gives the name its colour again.
    if (dialog && styledContrast_ && dialog->nameText)
        dialog->nameText->color = kContrastText;
    if (--framesToRouting_ <= 0) {
        framesToRouting_ = kRoutingEvery;
        SortSources();
    }
    // The labels look their texts up when the panel is shown, not while the chapter loads.
    bool shown = panel && panel->ActiveInHierarchy();
    // Acts on the change from hidden to shown, not on each frame the panel is open; the button
    // methods call Refresh themselves.
    if (shown && !panelShown_)
        Refresh();
    panelShown_ = shown;
}

void GamePreferences::Style(toolkit::SayDialog& dialog) {
    engine::Settings& store = GetServices().GetSettings();
    engine::RectTransform* panel = PanelRect(dialog);
    auto* panelImage = panel ? panel->Owner().GetComponent<engine::Image>() : nullptr;
    auto* plate = dialog.nameBox ? dialog.nameBox->GetComponent<engine::Image>() : nullptr;
    // The designed look is recorded once for each new box, before anything is changed. Reading it
    // again later would take already scaled sizes and contrast colours for the original.
    if (&dialog != styled_.Get()) {
        styled_ = &dialog;
        // Cleared first, so that no value of the previous box remains for a part this one lacks.
        look_ = {};
        if (dialog.storyText) {
            look_.storySize = dialog.storyText->fontSize;
            look_.storyColour = dialog.storyText->color;
        }
        if (dialog.nameText) {
            look_.nameColour = dialog.nameText->color;
        }
        if (panel)
            look_.panelHeight = panel->sizeDelta.y;
        if (panelImage)
            look_.panelColour = panelImage->color;
        if (plate)
            look_.plateColour = plate->color;
    }
    // Remembered as applied; OnUpdate compares against these two to know when to style again.
    styledSize_ = TextSize(store);
    styledContrast_ = HighContrast(store);
    float scale = static_cast<float>(styledSize_) / 100.0f;
    if (dialog.storyText) {
        // Scaled from the designed size, not the present one, so steps do not build up: a size of
        // 40 is 50 at 125 % and 60 at 150 %, not 75. With contrast off, the recorded colour
        // returns in the same way.
        dialog.storyText->fontSize = look_.storySize * scale;
        dialog.storyText->color = styledContrast_ ? kContrastText : look_.storyColour;
    }
    if (dialog.nameText) {
        dialog.nameText->color = styledContrast_ ? kContrastText : look_.nameColour;
    }
    if (panel)
        panel->sizeDelta.y = look_.panelHeight * scale;
    if (panelImage)
        panelImage->color = styledContrast_ ? kContrastBox : look_.panelColour;
    if (plate)
        plate->color = styledContrast_ ? kContrastBox : look_.plateColour;
}

void GamePreferences::Refresh() {
    const engine::Services& s = GetServices();
    engine::Settings& store = s.GetSettings();
    float speed = Prefs().TextSpeed();
    // The total leaves out the instant entry, which has a word of its own: 40 characters per
    // second is index 3 and shows as "4 / 6".
    SetText(speedValue, speed <= 0 ? LanguageManager::GetText(s, "pref_instant")
                                   : std::to_string(SpeedIndex(speed) + 1) + " / " +
                                         std::to_string(std::size(kSpeeds) - 1));
    SetText(delayValue, Seconds(s, Prefs().AutoAdvanceDelay()));
    SkipMode skip = Prefs().Skip();
    SetText(skipValue, LanguageManager::GetText(s, skip == SkipMode::Off         ? "pref_skip_off"
                                                   : skip == SkipMode::ReadLines ? "pref_skip_read"
                                                                                 : "pref_skip_all"));
    SetText(sizeValue, std::to_string(TextSize(store)) + " %");
    SetText(contrastValue, OnOff(s, HighContrast(store)));
    std::string language = store.GetString("lang", "english");
    // A stored language that is not in the list leaves the label as it was.
    for (const Language& l : kLanguages)
        if (language == l.name)
            SetText(languageValue, l.shown);
    SetText(voicingValue, OnOff(s, SelfVoicing::IsOn(store)));
    SetText(musicValue, std::to_string(Volume(store, engine::AudioCategory::Music)) + " %");
    SetText(soundValue, std::to_string(Volume(store, engine::AudioCategory::Sound)) + " %");
    SetText(voiceValue, std::to_string(Volume(store, engine::AudioCategory::Voice)) + " %");
}

void GamePreferences::SlowerText() {
    int i = SpeedIndex(Prefs().TextSpeed());
    // Works from the list position, so a stored speed between two entries lands on a listed one:
    // 35 counts as 40 and becomes 30. From instant, index 6, it goes to 90.
    Prefs().SetTextSpeed(kSpeeds[std::max(0, i - 1)]);
    Refresh();
}

void GamePreferences::FasterText() {
    int i = SpeedIndex(Prefs().TextSpeed());
    // The step after 90 is the final 0, so the fastest setting is instant; there the index stays
    // at 6.
    Prefs().SetTextSpeed(kSpeeds[std::min(static_cast<int>(std::size(kSpeeds)) - 1, i + 1)]);
    Refresh();
}

void GamePreferences::ShorterDelay() {
    // At the lower bound the value stays: 0.5 - 0.5 gives 0, which max raises to 0.5 again.
    Prefs().SetAutoAdvanceDelay(std::max(kShortestDelay, Prefs().AutoAdvanceDelay() - kDelayStep));
    Refresh();
}

void GamePreferences::LongerDelay() {
    Prefs().SetAutoAdvanceDelay(std::min(kLongestDelay, Prefs().AutoAdvanceDelay() + kDelayStep));
    Refresh();
}

void GamePreferences::CycleSkip() {
    // Relies on the three modes being numbered 0 to 2: the last one gives (2 + 1) % 3 = 0, back to
    // the first.
    SkipMode next = static_cast<SkipMode>((static_cast<int>(Prefs().Skip()) + 1) % 3);
    Prefs().SetSkip(next);
    if (toolkit::SaveMenu* menu = toolkit::SaveMenu::Find(GetServices()))
        menu->Refresh();
    Refresh();
}

void GamePreferences::SmallerText() {
    engine::Settings& store = GetServices().GetSettings();
    // Only the stored number changes here; OnUpdate notices the difference and restyles the box.
    store.SetInt(kTextSizeKey, std::max(kSmallestTextSize, TextSize(store) - kSizeStep));
    Refresh();
}

void GamePreferences::LargerText() {
    engine::Settings& store = GetServices().GetSettings();
    store.SetInt(kTextSizeKey, std::min(kLargestTextSize, TextSize(store) + kSizeStep));
    Refresh();
}

void GamePreferences::ToggleContrast() {
    engine::Settings& store = GetServices().GetSettings();
    store.SetInt(kHighContrastKey, HighContrast(store) ? 0 : 1);
    Refresh();
}

void GamePreferences::NextLanguage() {
    std::string language = GetServices().GetSettings().GetString("lang", "english");
    size_t next = 0;
    for (size_t i = 0; i < std::size(kLanguages); ++i)
        if (language == kLanguages[i].name)
            next = (i + 1) % std::size(kLanguages);
    // Wraps after the last entry: thai is index 3, and (3 + 1) % 4 = 0 leads to english.
    ApplyLanguage(kLanguages[next].name);
}

void GamePreferences::ApplyLanguage(const std::string& language) {
    const engine::Services& s = GetServices();
    // Comes first, because the labels and Refresh below read their texts from the table it
    // replaces.
    LanguageManager::SetLanguage(s, language);
    // The story goes on from where it stands, in the new language from the next line.
    toolkit::Localization::SetActiveLanguage(s, language == "spanish" ? "" : language);
    engine::SceneManager& scenes = s.GetScenes();
    // Flowcharts already in the scene hold their texts, so each is given the new language here.
    for (toolkit::Flowchart* story : scenes.FindObjectsOfType<toolkit::Flowchart>())
        toolkit::Localization::Apply(*story);
    if (toolkit::SaveMenu* menu = toolkit::SaveMenu::Find(GetServices()))
        menu->Refresh();
    for (TextoUI* label : scenes.FindObjectsOfType<TextoUI>(true))
        label->LoadText();
    Refresh();
}

void GamePreferences::ToggleSelfVoicing() {
    // With the component in the scene, the switch goes through it; without one, the stored setting
    // is flipped directly, so the choice is kept either way.
    if (auto* voicing = GetServices().GetScenes().FindObjectOfType<SelfVoicing>())
        voicing->Toggle();
    else
        SelfVoicing::SetOn(GetServices().GetSettings(), !SelfVoicing::IsOn(GetServices().GetSettings()));
    Refresh();
}

int GamePreferences::Volume(engine::Settings& store, engine::AudioCategory category) {
    // A category that was never changed plays at full volume, and a stored value outside 0 to 100
    // is clamped before use.
    return std::clamp(store.GetInt(VolumeKey(category), 100), 0, 100);
}

void GamePreferences::ApplyVolumes(const engine::Services& services) {
    for (int i = 0; i < engine::kAudioCategoryCount; ++i) {
        // Counting upwards depends on the categories being numbered from 0 without gaps.
        auto category = static_cast<engine::AudioCategory>(i);
        // The gain is a fraction of full volume: a stored 70 becomes 0.7.
        services.GetAudio().SetCategoryGain(
            category, static_cast<float>(Volume(services.GetSettings(), category)) / 100.0f);
    }
}

void GamePreferences::ChangeVolume(engine::AudioCategory category, int by) {
    engine::Settings& store = GetServices().GetSettings();
    // The sum is clamped, so 95 + 10 is stored as 100 and 5 - 10 as 0. It has to be stored before
    // ApplyVolumes, which reads the volumes from the settings and takes no argument for them.
    store.SetInt(VolumeKey(category), std::clamp(Volume(store, category) + by, 0, 100));
    ApplyVolumes(GetServices());
    Refresh();
}

void GamePreferences::QuieterMusic() {
    ChangeVolume(engine::AudioCategory::Music, -kVolumeStep);
}

void GamePreferences::LouderMusic() {
    ChangeVolume(engine::AudioCategory::Music, kVolumeStep);
}

void GamePreferences::QuieterSound() {
    ChangeVolume(engine::AudioCategory::Sound, -kVolumeStep);
}

void GamePreferences::LouderSound() {
    ChangeVolume(engine::AudioCategory::Sound, kVolumeStep);
}

void GamePreferences::QuieterVoice() {
    ChangeVolume(engine::AudioCategory::Voice, -kVolumeStep);
}

void GamePreferences::LouderVoice() {
    ChangeVolume(engine::AudioCategory::Voice, kVolumeStep);
}

void GamePreferences::SortSources() {
    // A source with a mixer or a category already set is left as it is. This keeps choices made in
    // the scene data and makes repeated passes cheap: a source sorted once is skipped the next
    // time.
    for (engine::AudioSource* source : GetServices().GetScenes().FindObjectsOfType<engine::AudioSource>(true))
        if (!source->mixer && source->category.empty())
            source->category = CategoryOf(*source);
}
