#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace toolkit {

/// One saved game of the slot pages, the quick save or the automatic save.
struct SaveSlot {
    enum class Status { Empty, Ready, Damaged };
    /// "1" to the last numbered slot, "quick" or "auto".
    std::string name;
    Status status = Status::Empty;
    /// The chapter's scene.
    std::string scene;
    /// Local time of the save, "YYYY-MM-DD HH:MM".
    std::string time;
    /// The start of the line or question on screen.
    std::string words;
    /// The story's state as the save menu writes it.
    std::string state;
    /// Grows with each save: the newest save has the largest.
    int order = 0;
};

/// The saved games in the settings store, one key each, with the picture of the screen under a key of its
/// own (base64 PNG) so that a page reads its slots without their pictures. A slot whose record does not read
/// is Damaged: shown as such, never loaded.
class SaveSlots {
  public:
    static constexpr int kPerPage = 6;
    static constexpr int kPages = 5;
    static constexpr const char* kQuick = "quick";
    static constexpr const char* kAuto = "auto";

    /// store: not owned, outlives this.
    explicit SaveSlots(engine::Settings& store) : store_(store) {}

    SaveSlot Get(std::string_view name) const;
    /// Writes the slot as the newest save; an empty picture removes the old one.
    void Put(SaveSlot slot, std::string_view picture);
    /// Base64 PNG; empty when the save has none.
    std::string Picture(std::string_view name) const;
    /// The newest readable save of any kind: the numbered slots, the quick and the automatic save, then the
    /// single per-chapter saves of earlier builds (older than any slot).
    std::optional<SaveSlot> Newest() const;
    /// "1".."N" of a page, from 0.
    static std::vector<std::string> PageNames(int page);

    /// The words a slot shows of a line: its first characters (of UTF-8), cut at a space where there is one.
    static std::string FirstWords(std::string_view text, size_t maxCharacters = 46);

  private:
    static std::string Key(std::string_view name);
    engine::Settings& store_;
};

}  // namespace toolkit
