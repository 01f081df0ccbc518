#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/device/SystemLanguage.h"

namespace engine {
class Services;
}

/// The process-wide table from key to localised text, filled from the language resources
/// "Languages/<name>" with the english resource filling the keys that the chosen language lacks. The table is
/// the run's; the settings, resources and device are those of the engine the caller runs in.
class LanguageManager {
  public:
    static bool isInit;

    /// Makes sure a language is chosen and loaded once per run.
    static void Init(const engine::Services& services);
    /// Stores under "lang" the language that the device language maps to.
    static void SelectionLanguaje(const engine::Services& services);
    /// Replaces the table with the language merged with the english fallback; stores "lang" on success.
    static void SetLanguage(const engine::Services& services, const std::string& language);
    /// The text for key, or key itself when the table has none.
    static std::string GetText(const engine::Services& services, const std::string& key);

    /// "portuguese", "spanish", "thai", else "english".
    static std::string LanguageName(engine::SystemLanguage language);
    /// The table's contents.
    static const std::unordered_map<std::string, std::string>& Table() { return table; }
    /// Forgets the table and isInit, as at the start of a run.
    static void Reset();

  private:
    static std::unordered_map<std::string, std::string> table;
};
