#include "game/start/LanguageManager.h"

#include "game/start/LanguageResource.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/Settings.h"

bool LanguageManager::isInit = false;
std::unordered_map<std::string, std::string> LanguageManager::table;

namespace {

constexpr const char* kLangKey = "lang";

engine::Settings& settings() {
    return engine::Engine::Get().GetSettings();
}

std::string StoredLanguage() {
    return settings().GetString(kLangKey, "english");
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

void LanguageManager::Init() {
    if (!settings().HasKey(kLangKey))
        SelectionLanguaje();
    if (isInit)
        return;
    SetLanguage(StoredLanguage());
    isInit = true;
    engine::Log::Info("Languaje load " + StoredLanguage());
}

void LanguageManager::SelectionLanguaje() {
    engine::SystemLanguage device = engine::Engine::Get().GetDevice().Language();
    bool known = device == engine::SystemLanguage::Portuguese || device == engine::SystemLanguage::Spanish ||
                 device == engine::SystemLanguage::Thai || device == engine::SystemLanguage::English;
    if (!known)
        engine::Log::Info("default");
    settings().SetString(kLangKey, LanguageName(device));
}

void LanguageManager::SetLanguage(const std::string& language) {
    auto chosen = LanguageResource::Load(language);
    if (!chosen)
        return;
    table.clear();
    if (!chosen->AddTo(table, false))
        return;
    if (language != "english") {
        auto english = LanguageResource::Load("english");
        if (!english || !english->AddTo(table, true))
            return;
    }
    settings().SetString(kLangKey, language);
}

std::string LanguageManager::GetText(const std::string& key) {
    if (!isInit)
        Init();
    auto it = table.find(key);
    return it == table.end() ? key : it->second;
}

void LanguageManager::Reset() {
    table.clear();
    isInit = false;
}
