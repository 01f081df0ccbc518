#include "game/story/SelfVoicing.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/start/LanguageManager.h"
#include "game/story/Speech.h"
#include "toolkit/StoryEvents.h"

bool SelfVoicing::aloud = false;

namespace {

const auto registered = engine::Reflect<SelfVoicing>("SelfVoicing").Method("Toggle", &SelfVoicing::Toggle);

// What a control says: the first text on it or below it, plain or rich.
std::string LabelOf(engine::SceneObject& control) {
    for (engine::Text* text : control.GetComponentsInChildren<engine::Text>())
        if (text->IsActiveAndEnabled() && !text->text.empty())
            return text->text;
    for (engine::RichText* text : control.GetComponentsInChildren<engine::RichText>())
        if (text->IsActiveAndEnabled() && !text->text.empty()) {
            std::string plain;
            for (const engine::TextRun& run : engine::RichText::Parse(text->text, 0, {}))
                plain += run.text;
            return plain;
        }
    return "";
}

}  // namespace

bool SelfVoicing::IsOn(engine::Settings& store) {
    return store.GetInt(kKey, 0) != 0;
}

void SelfVoicing::SetOn(engine::Settings& store, bool on) {
    store.SetInt(kKey, on ? 1 : 0);
}

engine::Event<const std::string&>& SelfVoicing::Spoken() {
    static engine::Event<const std::string&> spoken;
    return spoken;
}

void SelfVoicing::OnEnable() {
    line_ = decltype(line_)::Closure([this](const std::string& name, const std::string& text) {
        Speak(name.empty() ? text : name + ": " + text);
    });
    menu_ = decltype(menu_)::Closure([this](const std::vector<std::string>& choices) {
        if (!IsOn(GetServices().GetSettings()))
            return;
        std::string said = LanguageManager::GetText(GetServices(), "voicing_choices");
        for (size_t i = 0; i < choices.size(); ++i)
            said += " " + std::to_string(i + 1) + ": " + choices[i] + ".";
        Speak(said);
    });
    input_ = decltype(input_)::Closure([this](const std::string& label) { Speak(label); });
    toolkit::StoryEvents::LineWritten().Add(line_);
    toolkit::StoryEvents::MenuShown().Add(menu_);
    toolkit::StoryEvents::InputOpened().Add(input_);
    focused_ = GetServices().GetUI().CurrentSelected();
}

void SelfVoicing::OnDisable() {
    toolkit::StoryEvents::LineWritten().Remove(line_);
    toolkit::StoryEvents::MenuShown().Remove(menu_);
    toolkit::StoryEvents::InputOpened().Remove(input_);
}

void SelfVoicing::OnUpdate() {
    const engine::Services& s = GetServices();
    engine::SceneObject* selected = s.GetUI().CurrentSelected();
    // A V typed into a field is a letter of the answer.
    bool typing = selected && selected->GetComponent<engine::InputField>();
    if (s.GetInput().GetKeyDown(engine::Key::V) && !typing && !s.GetInput().KeyTakenByControl(engine::Key::V))
        Toggle();
    if (selected == focused_.Get())
        return;
    // A field says what it asks for when it opens; what is typed there is the player's own.
    std::string label = selected && !typing ? LabelOf(*selected) : "";
    // A label that looks its text up when first shown has it from the next frame.
    if (selected && !typing && label.empty())
        return;
    focused_ = selected;
    Speak(label);
}

void SelfVoicing::Toggle() {
    engine::Settings& store = GetServices().GetSettings();
    bool on = !IsOn(store);
    SetOn(store, on);
    // Both are said, so that a player who cannot see the screen knows where it stands.
    SpeakAlways(LanguageManager::GetText(GetServices(), on ? "voicing_on" : "voicing_off"));
    // Then where the player stands.
    if (on)
        focused_.Reset();
}

void SelfVoicing::Speak(const std::string& text) {
    if (IsOn(GetServices().GetSettings()))
        SpeakAlways(text);
}

void SelfVoicing::SpeakAlways(const std::string& text) {
    if (text.empty())
        return;
    Spoken().Raise(text);
    std::string language = GetServices().GetSettings().GetString("lang", "english");
    std::string voice = Speech::VoiceFor(language);
    if (voice.empty()) {
        if (notedLanguage_ != language)
            engine::Log::Info("Self-voicing has no voice for " + language + "; the text is not spoken");
        notedLanguage_ = language;
        return;
    }
    if (aloud)
        Speech::SayAloud(voice, text);
}
