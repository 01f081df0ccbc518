#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/CommandArgs.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace toolkit {

class Character;
class SayDialog;

/// What the story shows through: commands hand it lines and choices and wait for it, and know no dialog.
/// The dialogs of the scene implement it (DialogPresenter); HeadlessPresenter serves tests and tools.
class StoryPresenter {
  public:
    struct Line {
        /// Null: narration.
        Character* speaker = nullptr;
        /// As the box writes it (tags replaced, variables substituted); valid for the call.
        std::string_view text;
        std::shared_ptr<engine::Sprite> portrait;
        std::shared_ptr<engine::AudioClip> voiceOver;
        /// The box the line asks for; null or empty: the speaker's, else the one in use.
        SceneRef<SayDialog>* box = nullptr;
        bool clearPrevious = true;
        bool waitForInput = true;
        bool fadeWhenDone = true;
        bool stopVoiceover = true;
        bool waitForVoiceOver = false;
    };

    virtual ~StoryPresenter() = default;

    /// Shows a line; done runs once it is over (written, and the player went on when asked to). False, and
    /// done is dropped, when there is nothing to show it on.
    virtual bool ShowLine(const Line& line, std::function<void()> done) = 0;
    /// The line's block stops: the line is dropped, done does not run.
    virtual void StopLine() = 0;

    /// The box that lines write in from now on; false when there is no such box.
    virtual bool UseBox(SceneRef<SayDialog>& box) = 0;

    /// Starts a set of choices; false when nothing can offer them.
    virtual bool BeginChoices() = 0;
    /// Adds a choice; taken runs when the player takes it. False when there is no room for it.
    virtual bool AddChoice(const std::string& text, std::function<void()> taken) = 0;
    /// How many choices can be offered at once.
    virtual size_t ChoiceRoom() const = 0;
    virtual size_t ChoiceCount() const = 0;
    virtual void ShowChoices() = 0;
    /// The choices' block stops: they go away.
    virtual void WithdrawChoices() = 0;
};

}  // namespace toolkit
