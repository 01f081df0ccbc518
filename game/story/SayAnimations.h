#pragma once

#include <memory>
#include <string>

#include "toolkit/commands/Say.h"

/// The game's dialogue line ("Say Animation"): the toolkit's line with the game's string identifiers,
/// SAY.<flowchart>.<item>.<character>, which do not take the story file's line identifier.
class SayAnimations : public toolkit::Say {
  public:
    toolkit::Character* _Character() const { return character; }
    const std::shared_ptr<engine::Sprite>& Portrait() const { return portrait; }
    void SetPortrait(std::shared_ptr<engine::Sprite> value) { portrait = std::move(value); }
    bool ExtendPrevious() const { return extendPrevious; }

    std::string GetStringId() const override;
};
