/*
 * Registers the line command under the name "Say Animation" during static initialization, and
 * builds the string identifier of each line from its flowchart, item and character.
 */
#include "game/story/SayAnimations.h"

#include "toolkit/Character.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace {

const auto registration =
    toolkit::RegisterCommand<SayAnimations>(
        {.name = "Say Animation", .category = "Narrative", .help = "Writes text in a dialog box."})
        .Text(&SayAnimations::storyText)
        .LineId(&SayAnimations::lineId)
        .Param("description", &SayAnimations::description)
        .Param("character", &SayAnimations::character)
        .Param("portrait", &SayAnimations::portrait)
        .Param("voiceOverClip", &SayAnimations::voiceOverClip)
        .Param("showAlways", &SayAnimations::showAlways)
        .Param("showCount", &SayAnimations::showCount)
        .Param("extendPrevious", &SayAnimations::extendPrevious)
        .Param("fadeWhenDone", &SayAnimations::fadeWhenDone)
        .Param("waitForClick", &SayAnimations::waitForClick)
        .Param("stopVoiceover", &SayAnimations::stopVoiceover)
        .Param("waitForVO", &SayAnimations::waitForVO)
        .Param("setSayDialog", &SayAnimations::setSayDialog);

}  // namespace

// Flowchart id "Intro", item 12 and a character named Ana give "SAY.Intro.12.Ana"; without a
// character the last dot stays, as in "SAY.Intro.12.". A change to any of the three parts changes
// the identifier, so texts stored under the old one no longer match.
std::string SayAnimations::GetStringId() const {
    return "SAY." + GetFlowchart().localizationId + "." + std::to_string(ItemId()) + "." +
           (character ? character->NameText() : std::string());
}
