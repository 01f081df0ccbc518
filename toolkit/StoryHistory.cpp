#include "toolkit/StoryHistory.h"

namespace toolkit {

void StoryHistory::Add(Entry e) {
    if (entries_.size() >= kMaxEntries)
        entries_.erase(entries_.begin(),
                       entries_.begin() + static_cast<long>(entries_.size() - kMaxEntries + 1));
    entries_.push_back(std::move(e));
}

void StoryHistory::AddLine(const std::string& name, const std::string& text) {
    Add({name, text, false});
}

void StoryHistory::AddChoice(const std::string& text) {
    Add({{}, text, true});
}

void StoryHistory::Replace(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    if (entries_.size() > kMaxEntries)
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<long>(entries_.size() - kMaxEntries));
}

}  // namespace toolkit
