#include "toolkit/StoryHistory.h"

#include <algorithm>

namespace toolkit {

void StoryHistory::Add(Entry e) {
    if (entries_.size() >= kMaxEntries)
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<long>(entries_.size() - kMaxEntries + 1));
    entries_.push_back(std::move(e));
    ++added_;
}

void StoryHistory::RemoveSince(size_t added) {
    size_t newer = added_ > added ? added_ - added : 0;
    entries_.resize(entries_.size() > newer ? entries_.size() - newer : 0);
    added_ = std::min(added_, added);
}

void StoryHistory::AddLine(const std::string& name, const std::string& text) {
    Add({name, text, false});
}

void StoryHistory::AddChoice(const std::string& text) {
    Add({{}, text, true});
}

void StoryHistory::Replace(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    added_ = entries_.size();
    if (entries_.size() > kMaxEntries)
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<long>(entries_.size() - kMaxEntries));
}

}  // namespace toolkit
