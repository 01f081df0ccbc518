/*
 * Registers the commands that bring characters on and off the stage and passes their settings to
 * the stage that belongs to the flowchart's services. Both call Continue as soon as the stage call
 * returns, so the block does not wait for a callback when the fade is over.
 */
#include "toolkit/commands/PortraitCommands.h"

#include "toolkit/Character.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Stage.h"

namespace toolkit {

/// left, center or right.
template <>
struct ArgCodec<Stage::Place> {
    // Returns an empty string on success and the error message otherwise, in which case out keeps
    // its value. The comparison is exact, so "Left" is refused.
    static std::string Read(const CommandArg& a, Stage::Place& out, BindContext&) {
        if (a.text == "left")
            out = Stage::Place::Left;
        else if (a.text == "center")
            out = Stage::Place::Center;
        else if (a.text == "right")
            out = Stage::Place::Right;
        else
            return "expected left, center or right, not \"" + a.text + "\"";
        return {};
    }
};

namespace {

// The codec above has to be declared before this point, because binding the "at" parameter uses
// it. Required follows the character alone; portrait, place and fade can be left out.
const auto showType = RegisterCommand<ShowCharacter>({.name = "Show Character",
                                                      .category = "Narrative",
                                                      .help = "Shows a character on stage, fading in.",
                                                      .keyword = "show"})
                          .Positional("character", &ShowCharacter::character)
                          .Required()
                          .Positional("portrait", &ShowCharacter::portrait)
                          .Param("at", &ShowCharacter::at)
                          .Param("fade", &ShowCharacter::fadeDuration);
const auto hideType = RegisterCommand<HideCharacter>({.name = "Hide Character",
                                                      .category = "Narrative",
                                                      .help = "Fades a character off the stage.",
                                                      .keyword = "hide"})
                          .Positional("character", &HideCharacter::character)
                          .Required()
                          .Param("fade", &HideCharacter::fadeDuration);

}  // namespace

void ShowCharacter::OnEnter() {
    // Without a character the stage is left alone, but the block still goes on.
    if (character)
        Stage::Instance(GetFlowchart().GetServices()).Show(*character, portrait, at, fadeDuration);
    Continue();
}

std::string ShowCharacter::GetSummary() const {
    static const char* places[] = {"left", "center", "right"};
    // Indexed by the number of the enumerator, so the names must stay in the order of
    // Stage::Place, and a new place needs an entry here as well as in the codec.
    return (character ? character->NameText() : std::string("(no character)")) + " " +
           places[static_cast<int>(at)];
}

// Takes only the character and the fade time; the place does not matter for leaving.
void HideCharacter::OnEnter() {
    if (character)
        Stage::Instance(GetFlowchart().GetServices()).Hide(*character, fadeDuration);
    Continue();
}

std::string HideCharacter::GetSummary() const {
    return character ? character->NameText() : std::string("(no character)");
}

}  // namespace toolkit
