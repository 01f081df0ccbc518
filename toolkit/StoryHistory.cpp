/*
 * Keeps the newest entries in a ring: the vector grows to its limit, then head_ marks the oldest
 * entry, which the next one overwrites.
 */
#include "toolkit/StoryHistory.h"

#include <algorithm>

namespace toolkit {

void StoryHistory::Add(std::string_view name, std::string_view text, bool choice) {
    ++added_;
    if (size_ == entries_.size() && entries_.size() < kMaxEntries) {
        entries_.push_back({std::string(name), std::string(text), choice});
        ++size_;
        return;
    }
    Entry* e = nullptr;
    if (size_ < entries_.size()) {
        e = &entries_[(head_ + size_++) % entries_.size()];
    } else {
        e = &entries_[head_];
        head_ = (head_ + 1) % entries_.size();
    }
    e->name.assign(name);
    e->text.assign(text);
    e->choice = choice;
}

std::vector<StoryHistory::Entry> StoryHistory::Entries() const {
    std::vector<Entry> out;
    out.reserve(size_);
    for (size_t i = 0; i < size_; ++i)
        out.push_back(At(i));
    return out;
}

void StoryHistory::Replace(const std::vector<Entry>& entries) {
    Clear();
    // Of 310 entries the first 10 are left out.
    size_t first = entries.size() > kMaxEntries ? entries.size() - kMaxEntries : 0;
    for (size_t i = first; i < entries.size(); ++i)
        Add(entries[i].name, entries[i].text, entries[i].choice);
    added_ = size_;
}

void StoryHistory::RemoveSince(size_t added) {
    // With 8 added and a mark of 5, the 3 newest go; their buffers stay for reuse.
    size_t newer = added_ > added ? added_ - added : 0;
    size_ -= std::min(size_, newer);
    added_ = std::min(added_, added);
}

}  // namespace toolkit
