#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class RichText;
class Sprite;
class Text;
}  // namespace engine

namespace toolkit {

class Character;

/// A dialogue box: the speaking character's name in its colour, a portrait, and the line written by a
/// typewriter. A click, a tap, Space or Enter first completes the line, then goes on.
class SayDialog : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> nameText;
    /// Shown only while a character speaks (the plate behind the name).
    engine::Ref<engine::SceneObject> nameBox;
    engine::Ref<engine::RichText> storyText;
    engine::Ref<engine::Image> characterImage;
    /// Shown while the box waits for the player.
    engine::Ref<engine::SceneObject> continueIcon;
    /// Seconds of the fade out when done.
    float fadeDuration = 0.25f;

    /// The active box: the one made active last, else the first in the scene, else a copy of the template
    /// "Toolkit/SayDialog". Null when there is none of these.
    static SayDialog* GetSayDialog(const engine::Services& services);
    static void SetActiveSayDialog(const engine::Services& services, SayDialog* dialog);

    /// Shows or hides the box at once.
    void SetActive(bool active);
    /// Null: narration, no name.
    void SetCharacter(Character* character);
    void SetCharacterImage(std::shared_ptr<engine::Sprite> image);
    Character* SpeakingCharacter() const { return character_; }

    /// Writes text; onComplete runs once the line is done (written, and the player went on when asked to).
    void Say(std::string_view text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
             bool stopVoiceover, bool waitForVO, std::shared_ptr<engine::AudioClip> voiceOverClip,
             std::function<void()> onComplete);
    /// Stops writing; the completion action is dropped.
    void Stop();
    /// The player's tap: completes a line being written, else goes on from a written one.
    void Advance();

    bool IsWriting() const { return writing_; }
    bool IsWaitingForInput() const { return waitingForInput_; }
    /// The line is written and in the history, and the player has not gone past it yet: a save made now
    /// writes it again when loaded.
    bool LineInHistory() const { return lineInHistory_; }
    /// The box's text with tags, as written so far.
    const std::string& FullText() const { return text_; }

    void OnLoad() override;
    void OnUpdate() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override;
    /// A swipe down on the box steps the story back a line.
    void OnEndDrag(const engine::PointerEvent& e) override;

  private:
    void Reveal(size_t visible);
    void FinishWriting();
    void Complete();
    void SetAlpha(float alpha);
    bool Skipping() const;

    Character* character_ = nullptr;
    std::string text_;
    /// Visible characters (tags not counted): shown so far and in all.
    size_t shown_ = 0, total_ = 0;
    float revealed_ = 0;
    bool writing_ = false;
    bool waitingForInput_ = false;
    bool waitForInput_ = false, fadeWhenDone_ = false, stopVoiceover_ = false, waitForVO_ = false;
    bool fading_ = false;
    bool skipThisLine_ = false;
    bool lineInHistory_ = false;
    float waited_ = 0;
    /// The frame the line began in: a key that went down in it (choosing, say) does not also write the line.
    uint64_t startFrame_ = 0;
    std::function<void()> onComplete_;
    /// The written line without tags, for those who listen to lines.
    std::string plainText_;
    engine::Ref<engine::AudioSource> voice_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace toolkit
