#pragma once

#include <string>
#include <vector>

namespace toolkit {

/// The lines and choices read so far in this run, for the history backlog and saves.
class StoryHistory {
  public:
    struct Entry {
        /// The speaker's name; empty for narration and choices.
        std::string name;
        std::string text;
        bool choice = false;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    /// The oldest entries go once there are more.
    static constexpr size_t kMaxEntries = 300;

    void AddLine(const std::string& name, const std::string& text);
    void AddChoice(const std::string& text);
    const std::vector<Entry>& Entries() const { return entries_; }
    void Replace(std::vector<Entry> entries);
    void Clear() { entries_.clear(); }

  private:
    void Add(Entry e);
    std::vector<Entry> entries_;
};

}  // namespace toolkit
