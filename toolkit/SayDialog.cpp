/*
 * Writes a story line into the dialogue box bit by bit, then holds it until a key, tap, timer,
 * voice or skipping moves the story on. Say sets up the line, OnUpdate reveals it, FinishWriting
 * puts it into the history, and Complete marks it read and calls the caller's onComplete. The
 * flags writing_ and waitingForInput_ tell which stage the line is in. Settings, history, read
 * lines and the skipping switch are shared through StorySession.
 */
#include "toolkit/SayDialog.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "toolkit/Character.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/Stage.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StoryPreferences.h"
#include "toolkit/StorySession.h"
#include "toolkit/TextReveal.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<SayDialog>("SayDialog")
                              .Field("nameText", &SayDialog::nameText)
                              .Field("nameBox", &SayDialog::nameBox)
                              .Field("storyText", &SayDialog::storyText)
                              .Field("characterImage", &SayDialog::characterImage)
                              .Field("continueIcon", &SayDialog::continueIcon)
                              .Field("fadeDuration", &SayDialog::fadeDuration)
                              .Method("Advance", &SayDialog::Advance);

}  // namespace

// Tries the session's current box, then the first one in the scenes, then a copy of the template,
// and remembers what it finds for the next call. Null when there is no template or its copy holds
// no SayDialog, so callers have to check.
SayDialog* SayDialog::GetSayDialog(const engine::Services& services) {
    engine::Ref<SayDialog>& active = StorySession::Of(services).sayDialog;
    if (SayDialog* d = active.Get())
        return d;
    // A box hides its object once it has faded, so hidden ones count.
    auto found = services.GetScenes().FindObjectsOfType<SayDialog>(true);
    if (!found.empty()) {
        active = found.front();
        return found.front();
    }
    auto prefab = services.GetResources().LoadTemplate("Toolkit/SayDialog");
    if (!prefab)
        return nullptr;
    engine::SceneObject* copy = services.GetScenes().Instantiate(*prefab);
    SayDialog* made = copy ? copy->GetComponentInChildren<SayDialog>(true) : nullptr;
    active = made;
    return made;
}

void SayDialog::SetActiveSayDialog(const engine::Services& services, SayDialog* dialog) {
    StorySession::Of(services).sayDialog = dialog;
}

void SayDialog::OnLoad() {
    voice_ = GetComponent<engine::AudioSource>();
    if (!voice_) {
        voice_ = Owner().AddComponent<engine::AudioSource>();
        // Set only on a source made here; one already on the object keeps its own setting.
        voice_->playOnAwake = false;
    }
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_)
        group_ = Owner().AddComponent<engine::CanvasGroup>();
}

void SayDialog::SetActive(bool active) {
    // Ends a fade in progress, which would otherwise go on and hide a box that was just shown.
    fading_ = false;
    if (group_)
        group_->alpha = 1;
    Owner().SetActive(active);
}

// Null means narration: the name is emptied and its box hidden. SetCharacterImage relies on the
// character set here, so this has to be called first.
void SayDialog::SetCharacter(Character* character) {
    character_ = character;
    if (nameBox)
        nameBox->SetActive(character != nullptr);
    if (auto* name = nameText.Get()) {
        name->text = character ? character->NameText() : std::string();
        if (character)
            name->color = character->nameColor;
    }
}

void SayDialog::SetCharacterImage(std::shared_ptr<engine::Sprite> image) {
    // A speaker standing on stage shows the portrait there rather than twice.
    Stage* stage = Stage::Find(GetServices());
    bool onStage = stage && character_ && stage->IsShown(*character_);
    // The stage gets the image before it is cleared below. A speaker who is not on stage is passed
    // as null, so the previous one does not stay marked.
    if (stage)
        stage->SetSpeaker(onStage ? character_ : nullptr, image);
    if (onStage)
        image = nullptr;
    if (auto* portrait = characterImage.Get()) {
        portrait->SetEnabled(image != nullptr);
        portrait->sprite = std::move(image);
    }
}

// Changes the session although it is const: unless the mode is All, the first unread line switches
// skipping off. The test uses text_, so the line's text has to be in place before the call.
bool SayDialog::Skipping() const {
    StorySession& session = StorySession::Of(GetServices());
    if (!session.skipping)
        return false;
    if (session.Preferences().Skip() == SkipMode::All || session.Read().WasRead(text_))
        return true;
    session.skipping = false;
    return false;
}

void SayDialog::Say(std::string_view text, bool clearPrevious, bool waitForInput, bool fadeWhenDone,
                    bool stopVoiceover, bool waitForVO, std::shared_ptr<engine::AudioClip> voiceOverClip,
                    std::function<void()> onComplete) {
    size_t start = 0;
    if (clearPrevious) {
        text_.assign(text);
    } else {
        // The old total has to be read before it is recounted. If 5 visible characters are on
        // screen and 6 are added, writing goes on from 5 towards 11 and the first 5 stay shown.
        start = total_;
        text_ += text;
    }
    total_ = VisibleLength(text_);
    shown_ = start;
    revealed_ = static_cast<float>(start);
    waitForInput_ = waitForInput;
    fadeWhenDone_ = fadeWhenDone;
    stopVoiceover_ = stopVoiceover;
    waitForVO_ = waitForVO;
    // Replaces the callback of a line that has not completed; that one is never called.
    onComplete_ = std::move(onComplete);
    waitingForInput_ = false;
    fading_ = false;
    waited_ = 0;
    writing_ = true;
    lineInHistory_ = false;
    // OnUpdate ignores keys until a later frame, so the press that ended the last line does not
    // also rush this one.
    startFrame_ = GetServices().FrameCount();
    // Decided once per line, after text_ is set, and used again in FinishWriting to pass over the
    // waits for input and voice.
    skipThisLine_ = Skipping();
    // Undoes a partial fade but does not turn a hidden object on; that takes SetActive(true).
    if (group_)
        group_->alpha = 1;
    if (continueIcon)
        continueIcon->SetActive(false);
    if (voice_ && voiceOverClip && !skipThisLine_) {
        voice_->clip = std::move(voiceOverClip);
        voice_->Play();
    }
    // A speed of 0 or less shows everything at once, because revealed_ would never grow. The line
    // still counts as being written, so onComplete is not called from within Say.
    if (skipThisLine_ || StorySession::Of(GetServices()).Preferences().TextSpeed() <= 0)
        Reveal(total_);
    else
        Reveal(start);
}

void SayDialog::Reveal(size_t visible) {
    shown_ = visible < total_ ? visible : total_;
    if (auto* story = storyText.Get())
        RevealText(text_, shown_, story->text);
}

void SayDialog::OnUpdate() {
    float dt = GetServices().DeltaTime();
    if (fading_ && group_) {
        // Alpha drops by the share of the duration that has passed: with 2 seconds and frames of
        // 0.5 it loses 0.25 a frame and is gone after four. A duration of 0 hides the box in one
        // frame.
        group_->alpha -= fadeDuration > 0 ? dt / fadeDuration : 1;
        if (group_->alpha <= 0) {
            fading_ = false;
            // Made opaque again before hiding, so that the box is visible the next time it is
            // turned on.
            group_->alpha = 1;
            Owner().SetActive(false);
            return;
        }
    }
    auto& input = GetServices().GetInput();
    StorySession& session = StorySession::Of(GetServices());
    const StoryPreferences& prefs = session.Preferences();
    SaveMenu* menu = session.saveMenu.Get();
    bool pressed = (input.GetKeyDown(engine::Key::Space) || input.GetKeyDown(engine::Key::Return)) &&
                   !(menu && menu->IsPanelOpen()) && GetServices().FrameCount() > startFrame_;
    if (writing_) {
        // A press here only finishes the text. The return after FinishWriting keeps the same press
        // from also passing the wait that follows.
        if (pressed || Skipping()) {
            Reveal(total_);
        } else if (shown_ < total_) {
            // The fraction is carried over between frames: at speed 30 and 0.016 seconds a frame
            // the count goes 0.48, 0.96, 1.44, so the first character appears in the third frame.
            revealed_ += prefs.TextSpeed() * dt;
            if (static_cast<size_t>(revealed_) > shown_)
                Reveal(static_cast<size_t>(revealed_));
            return;
        }
        FinishWriting();
        return;
    }
    if (waitingForInput_) {
        waited_ += dt;
        if (auto* icon = continueIcon ? continueIcon->GetComponent<engine::Image>() : nullptr)
            icon->color.a = 0.55f + 0.45f * std::cos(waited_ * 5.0f);
        // The delay runs from the end of the writing, and a voice still playing holds the line
        // beyond it.
        bool autoAdvance =
            prefs.AutoAdvance() && waited_ >= prefs.AutoAdvanceDelay() && !(voice_ && voice_->IsPlaying());
        if (pressed || autoAdvance || Skipping())
            Complete();
        return;
    }
    // A line that waits for its voice alone ends here. Complete empties onComplete_, which keeps
    // this from running again on later frames.
    if (onComplete_ && waitForVO_ && !(voice_ && voice_->IsPlaying()))
        Complete();
}

void SayDialog::FinishWriting() {
    writing_ = false;
    Reveal(total_);
    static const std::string narration;
    PlainText(text_, plainText_);
    const std::string& name = character_ ? character_->NameText() : narration;
    // History and listeners are served before Complete, whose callback may start the next line and
    // replace text_.
    StorySession::Of(GetServices()).History().AddLine(name, plainText_);
    lineInHistory_ = true;
    StoryEvents::LineWritten().Raise(name, plainText_);
    if (stopVoiceover_ && voice_ && !waitForVO_)
        voice_->Stop();
    // A skipped line does not stop here and completes in the same call.
    if (waitForInput_ && !skipThisLine_) {
        waitingForInput_ = true;
        if (continueIcon)
            continueIcon->SetActive(true);
        return;
    }
    // Leaves the line neither writing nor waiting for input; the last test in OnUpdate completes
    // it once the voice ends.
    if (waitForVO_ && voice_ && voice_->IsPlaying() && !skipThisLine_)
        return;
    Complete();
}

// The first tap shows the whole line, the next one moves on. While only the voice is awaited, a
// tap does nothing.
void SayDialog::Advance() {
    if (writing_) {
        Reveal(total_);
        FinishWriting();
    } else if (waitingForInput_) {
        Complete();
    }
}

void SayDialog::Complete() {
    // Read once the player has gone past it, so that skipping read lines never skips one left unfinished.
    StorySession::Of(GetServices()).Read().MarkRead(text_);
    lineInHistory_ = false;
    waitingForInput_ = false;
    if (continueIcon)
        continueIcon->SetActive(false);
    if (stopVoiceover_ && voice_)
        voice_->Stop();
    // Set before the callback, so that a Say made from it can cancel the fade.
    fading_ = fadeWhenDone_;
    // Emptied before the call, because the callback may start a new line with its own onComplete,
    // which clearing it afterwards would lose.
    if (auto done = std::exchange(onComplete_, nullptr))
        done();
}

// Abandons the line: its callback is dropped uncalled and it is not marked read. The text stays on
// screen and a playing voice goes on.
void SayDialog::Stop() {
    lineInHistory_ = false;
    writing_ = false;
    waitingForInput_ = false;
    onComplete_ = nullptr;
    if (continueIcon)
        continueIcon->SetActive(false);
}

void SayDialog::OnPointerClick(const engine::PointerEvent& e) {
    // The release that ends a drag is not a tap, so a swipe back does not also advance the line.
    if (!e.dragging)
        Advance();
}

void SayDialog::OnEndDrag(const engine::PointerEvent& e) {
    // Pixels down, and more down than across, that make a swipe.
    constexpr float kSwipe = 60;
    // A press at (200, 500) released at (230, 420) is 80 down and 30 across, so the story steps
    // back. Released at (300, 420) it is 100 across and nothing happens.
    float down = e.pressPosition.y - e.position.y;
    if (down >= kSwipe && down > std::fabs(e.position.x - e.pressPosition.x))
        Flowchart::StepBack(GetServices(), 1);
}

}  // namespace toolkit
