#pragma once

#include <memory>
#include <string>

#include "toolkit/Command.h"
#include "toolkit/CommandArgs.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace toolkit {

class Character;
class SayDialog;

/// Writes one line in a dialogue box, naming the speaking character, with its portrait and voice-over.
class Say : public Command, public Localizable {
  public:
    std::string storyText;
    std::string description;
    Character* character = nullptr;
    std::shared_ptr<engine::Sprite> portrait;
    std::shared_ptr<engine::AudioClip> voiceOverClip;
    bool showAlways = true;
    int showCount = 1;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool stopVoiceover = true;
    bool waitForVO = false;
    SceneRef<SayDialog> setSayDialog;
    /// The story file's line identifier; empty: one made from the item number.
    std::string lineId;

    void OnEnter() override;
    void OnStopExecuting() override;
    void Successors(Step& step) const override;
    void OnReset() override { executionCount = 0; }
    std::string GetSummary() const override;
    int GetSavedState(bool executing) const override {
        return executing ? executionCount - 1 : executionCount;
    }
    void SetSavedState(int state) override { executionCount = state; }
    Color32 GetButtonColor() const override { return {184, 210, 235, 255}; }

    std::string GetStandardText() const override { return storyText; }
    void SetStandardText(const std::string& text) override { storyText = text; }
    std::string GetDescription() const override { return description; }
    std::string GetStringId() const override;
    std::string_view LineId() const override { return lineId; }

    int executionCount = 0;
};

}  // namespace toolkit
