/*
 * Sends one line to the story presenter and goes on when the presenter calls back. Before that it
 * tells the rollback about the step and counts the showing, and the count in turn decides whether
 * a limited line appears again. The same count is what the command saves, restores and resets.
 */
#include "toolkit/commands/Say.h"

#include "engine/scene/Services.h"
#include "toolkit/Character.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {
const auto registration =
    RegisterCommand<Say>({.name = "Say", .category = "Narrative", .help = "Writes text in a dialog box."})
        .Text(&Say::storyText)
        .LineId(&Say::lineId)
        .Param("description", &Say::description)
        .Param("character", &Say::character)
        .Param("portrait", &Say::portrait)
        .Param("voiceOverClip", &Say::voiceOverClip)
        .Param("showAlways", &Say::showAlways)
        .Param("showCount", &Say::showCount)
        .Param("extendPrevious", &Say::extendPrevious)
        .Param("fadeWhenDone", &Say::fadeWhenDone)
        .Param("waitForClick", &Say::waitForClick)
        .Param("stopVoiceover", &Say::stopVoiceover)
        .Param("waitForVO", &Say::waitForVO)
        .Param("setSayDialog", &Say::setSayDialog);
}  // namespace

void Say::OnEnter() {
    // With showAlways off and showCount 1, the line appears at count 0 and is passed over at count
    // 1.
    if (!showAlways && executionCount >= showCount) {
        Continue();
        return;
    }
    StoryRollback& rollback = GetFlowchart().Rollback();
    // Comes after the test above, so a line that is passed over leaves nothing in the rollback,
    // and before the count changes.
    rollback.Record(GetFlowchart(), GetFlowchart().FindServices());
    // The postfix increment hands over the old value: at 2, the rollback is given 2 and the count
    // becomes 3.
    rollback.Changed(*this, executionCount++);
    StoryPresenter::Line line{.speaker = character,
                              .text = GetFlowchart().LineText(storyText),
                              .portrait = portrait,
                              .voiceOver = voiceOverClip,
                              .box = &setSayDialog,
                              .clearPrevious = !extendPrevious,
                              .waitForInput = waitForClick,
                              .fadeWhenDone = fadeWhenDone,
                              .stopVoiceover = stopVoiceover,
                              .waitForVoiceOver = waitForVO};
    // A false result is taken to mean that no callback will follow, so the command goes on by
    // itself; otherwise the block would hang on this line.
    if (!StorySession::Of(GetFlowchart().GetServices()).Presenter().ShowLine(line, [this] { Continue(); }))
        Continue();
}

void Say::OnStopExecuting() {
    // The services can be absent when execution stops, and then there is no presenter to tell.
    if (const engine::Services* services = GetFlowchart().FindServices())
        StorySession::Of(*services).Presenter().StopLine();
}

void Say::Successors(Step& step) const {
    // The ways on are those of any plain command; only the text is added.
    Command::Successors(step);
    step.text = this;
}

std::string Say::GetSummary() const {
    std::string quoted = "\"" + storyText + "\"";
    // Tested before the character, so an extending line is listed without its speaker.
    if (extendPrevious)
        return "EXTEND: " + quoted;
    if (character)
        return character->NameText() + ": " + quoted;
    return quoted;
}

std::string Say::GetStringId() const {
    if (!lineId.empty())
        return lineId;
    // Gives a key such as "SAY.intro.12.Anna", or "SAY.intro.12." without a character. The name is
    // part of it, so another speaker means another key.
    return "SAY." + GetFlowchart().localizationId + "." + std::to_string(ItemId()) + "." +
           (character ? character->NameText() : std::string());
}

}  // namespace toolkit
