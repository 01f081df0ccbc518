/*
 * Keeps one static text table and fills it from the language named by the "lang" setting. The
 * first GetText runs Init, which picks a language from the device if none is stored and then has
 * SetLanguage load it. SetLanguage can also be called directly to switch; it leaves isInit alone,
 * so a first GetText after it still loads the stored language once more.
 */
#include "game/start/LanguageManager.h"

#include "game/start/LanguageResource.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"

bool LanguageManager::isInit = false;
std::unordered_map<std::string, std::string> LanguageManager::table;

namespace {

constexpr const char* kLangKey = "lang";

std::string StoredLanguage(engine::Settings& settings) {
    return settings.GetString(kLangKey, "english");
}

}  // namespace

std::string LanguageManager::LanguageName(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Portuguese:
            return "portuguese";
        case engine::SystemLanguage::Spanish:
            return "spanish";
        case engine::SystemLanguage::Thai:
            return "thai";
        default:
            return "english";
    }
}

void LanguageManager::Init(const engine::Services& services) {
    engine::Settings& settings = services.GetSettings();
    // Tested ahead of isInit, so a key removed after the first load is written again, although the
    // table is not reloaded then.
    if (!settings.HasKey(kLangKey))
        SelectionLanguaje(services);
    if (isInit)
        return;
    SetLanguage(services, StoredLanguage(settings));
    isInit = true;
    engine::Log::Info("Languaje load " + StoredLanguage(settings));
}

void LanguageManager::SelectionLanguaje(const engine::Services& services) {
    engine::SystemLanguage device = services.GetDevice().Language();
    bool known = device == engine::SystemLanguage::Portuguese || device == engine::SystemLanguage::Spanish ||
                 device == engine::SystemLanguage::Thai || device == engine::SystemLanguage::English;
    if (!known)
        engine::Log::Info("default");
    services.GetSettings().SetString(kLangKey, LanguageName(device));
}

void LanguageManager::SetLanguage(const engine::Services& services, const std::string& language) {
    engine::Resources& resources = services.GetResources();
    // Loaded before the table is cleared, so a missing or malformed resource leaves the previous
    // texts in place.
    auto chosen = LanguageResource::Load(resources, language);
    if (!chosen)
        return;
    table.clear();
    if (!chosen->AddTo(table, false))
        return;
    if (language != "english") {
        // English goes in second and skips existing keys: if the chosen language has "menu_hi" but
        // lacks "ui_quality0", only the latter comes from English.
        auto english = LanguageResource::Load(resources, "english");
        if (!english || !english->AddTo(table, true))
            return;
    }
    services.GetSettings().SetString(kLangKey, language);
}

std::string LanguageManager::GetText(const engine::Services& services, const std::string& key) {
    if (!isInit)
        Init(services);
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

void LanguageManager::Reset() {
    table.clear();
    isInit = false;
}
