#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// The lines and choices read so far in this run, for the history backlog and saves. The entries' buffers
/// are reused once kMaxEntries are kept, so that a line adds no allocation.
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

    void AddLine(std::string_view name, std::string_view text) { Add(name, text, false); }
    void AddChoice(std::string_view text) { Add({}, text, true); }
    size_t Size() const { return size_; }
    /// From 0, the oldest.
    const Entry& At(size_t i) const { return entries_[(head_ + i) % entries_.size()]; }
    /// Oldest first.
    std::vector<Entry> Entries() const;
    void Replace(const std::vector<Entry>& entries);
    void Clear() { head_ = size_ = 0; }
    /// How many entries were ever added, also those gone since.
    size_t Added() const { return added_; }
    /// Removes the entries added after Added() was added.
    void RemoveSince(size_t added);

  private:
    void Add(std::string_view name, std::string_view text, bool choice);
    std::vector<Entry> entries_;
    size_t head_ = 0, size_ = 0;
    size_t added_ = 0;
};

}  // namespace toolkit
