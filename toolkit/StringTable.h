#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// A flowchart's translations: one CSV file with the columns id, description, spanish (the authored
/// text), english, portuguese, thai, and per translation the hash of the authored text it was made from
/// (english_hash, portuguese_hash, thai_hash).
class StringTable {
  public:
    struct Entry {
        std::string id;
        std::string description;
        /// By column name: "spanish", "english", "english_hash", ...
        std::map<std::string, std::string, std::less<>> columns;
    };

    /// "story/lang/ID.csv", below the content folder.
    static std::string PathOf(std::string_view flowchartId);
    /// The table's file below contentRoot; nothing when the identifier would lead out of its folder.
    static std::optional<std::filesystem::path> FileOf(const std::filesystem::path& contentRoot,
                                                       std::string_view flowchartId);
    /// The columns in the order files write them.
    static std::vector<std::string> Header();

    /// False with why: "LINE:COLUMN: message", or "cannot be read".
    bool Read(const std::filesystem::path& file, std::string& why);
    bool ReadText(std::string_view text, std::string& why);
    /// A reason of Read as a line an editor opens: "FILE:LINE:COLUMN: message" (or "FILE: message").
    static std::string Problem(const std::string& shownFile, const std::string& why);
    std::string WriteText() const;

    /// The translation of id into a language code, or null.
    const std::string* Find(std::string_view id, std::string_view code) const;
    Entry* Get(std::string_view id);
    Entry& Add(std::string id);

    std::vector<Entry> entries;
};

}  // namespace toolkit
