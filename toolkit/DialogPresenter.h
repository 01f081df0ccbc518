#pragma once

#include "toolkit/StoryPresenter.h"

namespace engine {
class Services;
}

namespace toolkit {

/// The story shown in the scene's dialogs: lines in the SayDialog in use (the speaker's own, or one a line
/// asks for), choices in the MenuDialog.
class DialogPresenter : public StoryPresenter {
  public:
    /// services: not owned, outlive this.
    explicit DialogPresenter(const engine::Services& services) : services_(services) {}

    bool ShowLine(const Line& line, std::function<void()> done) override;
    void StopLine() override;
    bool UseBox(SceneRef<SayDialog>& box) override;
    bool BeginChoices() override;
    bool AddChoice(const std::string& text, std::function<void()> taken) override;
    size_t ChoiceRoom() const override;
    size_t ChoiceCount() const override;
    void ShowChoices() override;
    void WithdrawChoices() override;

  private:
    const engine::Services& services_;
};

}  // namespace toolkit
