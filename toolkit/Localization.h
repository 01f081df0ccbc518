#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Services;
}

namespace toolkit {

class Flowchart;

/// The story's language and its string tables. "" is the authored language (spanish); the others are
/// "english", "portuguese" and "thai". A flowchart's table is story/lang/ID.csv below the content folder.
class Localization {
  public:
    /// The story's language of the engine these services belong to.
    static const std::string& ActiveLanguage(const engine::Services& services);
    static void SetActiveLanguage(const engine::Services& services, std::string code);

    /// The game's languages, the authored one first: the one list that the tables, the language resources and
    /// the checks go by.
    static constexpr const char* kLanguages[] = {"spanish", "english", "portuguese", "thai"};
    /// The column of a language code ("" is spanish).
    static std::string ColumnOf(std::string_view code);

    /// Puts the active language's texts of the flowchart's table in place of the authored ones (the authored
    /// texts come back for "", and outside a scene). Lines without a translation keep the authored text.
    static void Apply(Flowchart& flowchart);

    /// The toolkit's own labels (save menu, options, history) in the active language, from the content's
    /// label table (kToolkitLabelsPath); the authored language where a translation is missing, the key where
    /// the label is.
    static std::string Label(const engine::Services& services, std::string_view key);

    /// FNV-1a of the authored text, 16 hex digits: kept beside each translation to see it go stale.
    static std::string Hash(std::string_view authored);
};

}  // namespace toolkit
