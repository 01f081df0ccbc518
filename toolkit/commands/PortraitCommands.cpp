#include "toolkit/commands/PortraitCommands.h"

#include "toolkit/Character.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Stage.h"

namespace toolkit {

namespace {

const auto showType = RegisterCommand<ShowCharacter>({.name = "Show Character",
                                                      .category = "Narrative",
                                                      .help = "Shows a character on stage, fading in.",
                                                      .keyword = "show"})
                          .Positional("character", &ShowCharacter::character)
                          .Positional("portrait", &ShowCharacter::portrait)
                          .Param("at", &ShowCharacter::at)
                          .Param("fade", &ShowCharacter::fadeDuration);
const auto hideType = RegisterCommand<HideCharacter>({.name = "Hide Character",
                                                      .category = "Narrative",
                                                      .help = "Fades a character off the stage.",
                                                      .keyword = "hide"})
                          .Positional("character", &HideCharacter::character)
                          .Param("fade", &HideCharacter::fadeDuration);

Stage::Place ToPlace(const std::string& at) {
    return at == "left" ? Stage::Place::Left : at == "right" ? Stage::Place::Right : Stage::Place::Center;
}

}  // namespace

void ShowCharacter::OnEnter() {
    if (character)
        Stage::Instance().Show(*character, portrait, ToPlace(at), fadeDuration);
    Continue();
}

std::string ShowCharacter::GetSummary() const {
    return (character ? character->NameText() : std::string("(no character)")) + " " + at;
}

void HideCharacter::OnEnter() {
    if (character)
        Stage::Instance().Hide(*character, fadeDuration);
    Continue();
}

std::string HideCharacter::GetSummary() const {
    return character ? character->NameText() : std::string("(no character)");
}

}  // namespace toolkit
