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
    /// How many entries were ever added, also those gone since.
    size_t Added() const { return added_; }
    /// Removes the entries added after Added() was added.
    void RemoveSince(size_t added);

  private:
    void Add(Entry e);
    std::vector<Entry> entries_;
    size_t added_ = 0;
};

}  // namespace toolkit
