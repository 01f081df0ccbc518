/*
 * Runs a language screen on top of LanguageManager. OnLoad records the device language and applies
 * it through ChooseLang, replacing any stored choice; OnStart then builds the buttons, and
 * BuildButton relies on the recorded language to pick the one selected first. A click leads back
 * to ChooseLang, which stores the name, reloads the shared table and refreshes the listed labels.
 * Continue only loads the next scene, as the choice has already been stored by then.
 */
#include "game/start/LanguageSelector.h"

#include <algorithm>
#include <cctype>

#include "engine/device/Device.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/start/LanguageManager.h"

namespace Velbrin::Lang::Utils {
namespace {

// Bridges the capitalised English name of a language and the lower-case names that the tables are
// stored under.
std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

engine::SystemLanguage LanguageSelector::GetSystemLang() const {
    return GetServices().GetDevice().Language();
}

void LanguageSelector::OnLoad() {
    systemLanguage = GetSystemLang();
    ChooseLang(LanguageManager::LanguageName(systemLanguage));
}

void LanguageSelector::OnStart() {
    for (size_t i = 0; i < ButtonLangSelectors.size(); ++i)
        BuildButton(i);
}

// A missing part of the template abandons this entry's remaining steps; the next entry is built anyway.
void LanguageSelector::BuildButton(size_t i) {
    if (!ButtonTemplate)
        return;
    engine::SceneObject* copy = GetServices().GetScenes().Instantiate(*ButtonTemplate);
    if (!copy)
        return;
    // LanguageMark reads the entry index back from this name, so the two formats must change
    // together.
    copy->name = "Btn-" + std::to_string(i);

    auto* button = copy->GetComponent<engine::Button>();
    if (!button)
        return;
    // Drops listeners that came with the template, so a click does nothing but choose this entry's
    // language.
    button->onClick.RemoveAllListeners();
    // Captures the index instead of a reference to the entry and checks it again at the click,
    // since the public list may have been changed after the button was built.
    button->onClick.AddListener(engine::SceneEvent<>::Handler::Closure([this, i] {
        if (i < ButtonLangSelectors.size())
            ChooseLang(LowerCase(engine::EnglishName(ButtonLangSelectors[i].lang)));
    }));

    engine::SceneObject* label = copy->FindChild("Text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text)
        return;
    text->text = ButtonLangSelectors[i].TitleLang;

    engine::SceneObject* panel = PanelContainer.Get();
    if (!panel)
        return;
    copy->SetParent(panel, false);
    copy->GetTransform().localScale = {1, 1, 1};
    // Activation follows the text, the parent and the scale, so the copy is complete by the time
    // it is switched on.
    copy->SetActive(true);

    if (ButtonLangSelectors[i].lang == systemLanguage)
        GetServices().GetUI().firstSelected = copy;
    // Reached only by entries that passed every step above, so a failed entry leaves no empty slot
    // here.
    ButtonCollection.emplace_back(button);
}

void LanguageSelector::ChooseLang(const std::string& lang) {
    if (lang.empty())
        return;
    engine::Settings& settings = GetServices().GetSettings();
    settings.SetString("lang", lang);
    settings.SetInt("lang_set", 1);
    // The table must be replaced before the labels are refreshed, because UpdateText reads from
    // it.
    LanguageManager::SetLanguage(GetServices(), settings.GetString("lang", "english"));
    // An empty entry ends the refresh there; the labels after it keep their text.
    for (auto& label : TextToUpdate) {
        if (!label)
            return;
        label->UpdateText();
    }
}

void LanguageSelector::Continue() {
    GetServices().GetScenes().LoadScene(SceneLoad);
}

namespace {
// Initialisers in one source file run from top to bottom, so the record type is registered before
// the component that has a list of it.
const auto recordType = engine::Reflect<ButtonLangSelector>("ButtonLangSelector")
                            .Field("lang", &ButtonLangSelector::lang)
                            .Field("TitleLang", &ButtonLangSelector::TitleLang);
const auto registered = engine::Reflect<LanguageSelector>("LanguageSelector")
                            .Field("ButtonLangSelectors", &LanguageSelector::ButtonLangSelectors)
                            .Field("ButtonTemplate", &LanguageSelector::ButtonTemplate)
                            .Field("PanelContainer", &LanguageSelector::PanelContainer)
                            .Field("TextToUpdate", &LanguageSelector::TextToUpdate)
                            .Field("SceneLoad", &LanguageSelector::SceneLoad)
                            .Field("systemLanguage", &LanguageSelector::systemLanguage)
                            .Field("ButtonCollection", &LanguageSelector::ButtonCollection)
                            .Method("ChooseLang", &LanguageSelector::ChooseLang)
                            .Method("Continue", &LanguageSelector::Continue);
}  // namespace

}  // namespace Velbrin::Lang::Utils
