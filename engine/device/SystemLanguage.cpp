/*
 * Maps SystemLanguage values to English names and locale codes through one table. The same table
 * feeds the enum names registered at static initialization, the lookup by name and the lookup by
 * locale, so a language added there reaches all of them.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

struct Known {
    SystemLanguage language;
    const char* name;
    // Empty for entries that no locale selects; those can be found by name only.
    const char* code;
};

// The size must equal the number of rows: with a larger one the spare entries would have null
// names and codes, which the lookups below dereference.
constexpr std::array<Known, 44> kLanguages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::Hindi, "Hindi", "hi"},
}};

bool SameText(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b for as many characters as a has. The
    // casts to unsigned char matter because tolower is undefined for negative values other than
    // EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The variable exists to give the registration an initializer to run in; its value carries no
// information.
const bool registered = [] {
    std::vector<std::pair<std::string, int>> names;
    for (auto& k : kLanguages)
        names.emplace_back(k.name, static_cast<int>(k.language));
    RegisterEnumNames(typeid(SystemLanguage), std::move(names));
    return true;
}();

}  // namespace

std::string EnglishName(SystemLanguage language) {
    for (auto& k : kLanguages)
        if (k.language == language)
            return k.name;
    return "Unknown";
}

// An unmatched name gives nullopt, which differs from the text "Unknown": that is a row of the
// table and returns SystemLanguage::Unknown. Case does not matter.
std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
    for (auto& k : kLanguages)
        if (SameText(k.name, name))
            return k.language;
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Only the part before the first separator counts: "pt_BR.UTF-8" becomes "pt" and gives
    // Portuguese, and "zh_TW" gives Chinese rather than ChineseTraditional. With no separator the
    // whole text is the code.
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    // "C" and "POSIX" name the neutral locale, which implies no language; "C.UTF-8" also ends up
    // here after the cut.
    if (code.empty() || code == "C" || code == "POSIX")
        return SystemLanguage::Unknown;
    for (auto& k : kLanguages)
        if (*k.code && SameText(k.code, code))
            return k.language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
