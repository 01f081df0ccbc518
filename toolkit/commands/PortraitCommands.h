/*
 * Holds the settings of the two stage commands, which are filled in by name through their
 * registration and read when the command is entered.
 */
#pragma once

#include <memory>
#include <string>

#include "toolkit/Command.h"
#include "toolkit/Stage.h"

namespace engine {
class Sprite;
}

namespace toolkit {

class Character;

/// Shows a character on stage, fading in.
class ShowCharacter : public Command {
  public:
    // A plain pointer that does not own the character; null makes the command do nothing but
    // continue.
    Character* character = nullptr;
    std::shared_ptr<engine::Sprite> portrait;
    Stage::Place at = Stage::Place::Center;
    float fadeDuration = 0.5f;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {230, 200, 250, 255}; }
};

/// Fades a character off the stage.
class HideCharacter : public Command {
  public:
    Character* character = nullptr;
    // Independent of the fade used to show the character.
    float fadeDuration = 0.5f;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {230, 200, 250, 255}; }
};

}  // namespace toolkit
