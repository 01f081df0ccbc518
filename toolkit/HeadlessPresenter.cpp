/*
 * Records lines and choices as text and keeps their callbacks, so that Advance and Choose can
 * drive a story without a scene. A line that does not wait calls done before ShowLine returns.
 */
#include "toolkit/HeadlessPresenter.h"

#include <utility>

#include "toolkit/Character.h"

namespace toolkit {

bool HeadlessPresenter::ShowLine(const Line& line, std::function<void()> done) {
    shown.push_back(line.speaker ? line.speaker->NameText() + ": " + std::string(line.text)
                                 : std::string(line.text));
    if (!line.waitForInput) {
        done();
        return true;
    }
    done_ = std::move(done);
    return true;
}

bool HeadlessPresenter::Advance() {
    // done_ is emptied before the call, because done may show the next line and store a new
    // callback there.
    auto done = std::exchange(done_, nullptr);
    if (done)
        done();
    return static_cast<bool>(done);
}

bool HeadlessPresenter::BeginChoices() {
    choices_.clear();
    return true;
}

bool HeadlessPresenter::AddChoice(const std::string& text, std::function<void()> taken) {
    if (choices_.size() >= kChoiceRoom)
        return false;
    choices_.emplace_back(text, std::move(taken));
    return true;
}

void HeadlessPresenter::ShowChoices() {
    for (auto& [text, taken] : choices_)
        shown.push_back("* " + text);
}

bool HeadlessPresenter::Choose(size_t index) {
    if (index >= choices_.size())
        return false;
    // Moved out before clearing, which would destroy it; cleared before the call, as taken may
    // already add the next choices.
    auto taken = std::move(choices_[index].second);
    choices_.clear();
    taken();
    return true;
}

}  // namespace toolkit
