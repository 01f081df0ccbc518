#pragma once

#include <string>
#include <vector>

#include "toolkit/StoryPresenter.h"

namespace toolkit {

/// The story shown nowhere: lines and choices are kept for tests and tools, which go on and choose.
class HeadlessPresenter : public StoryPresenter {
  public:
    /// What was shown, oldest first: "NAME: TEXT" for a line (the text alone for narration), "* TEXT" for
    /// a choice offered.
    std::vector<std::string> shown;

    /// A line waits for the player.
    bool Waiting() const { return static_cast<bool>(done_); }
    /// Goes on from the line; false when none waits.
    bool Advance();
    /// Takes a choice offered, from 0; false when there is no such choice.
    bool Choose(size_t index);

    bool ShowLine(const Line& line, std::function<void()> done) override;
    void StopLine() override { done_ = nullptr; }
    bool UseBox(SceneRef<SayDialog>&) override { return true; }
    bool BeginChoices() override;
    bool AddChoice(const std::string& text, std::function<void()> taken) override;
    size_t ChoiceRoom() const override { return kChoiceRoom; }
    size_t ChoiceCount() const override { return choices_.size(); }
    void ShowChoices() override;
    void WithdrawChoices() override { choices_.clear(); }

  private:
    static constexpr size_t kChoiceRoom = 8;
    std::function<void()> done_;
    std::vector<std::pair<std::string, std::function<void()>>> choices_;
};

}  // namespace toolkit
