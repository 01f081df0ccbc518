#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/CommandArgs.h"

namespace engine {
class Sprite;
}

namespace toolkit {

class SayDialog;

/// A speaking character of a flowchart, declared in its story file.
class Character {
  public:
    struct Portrait {
        std::string name;
        /// Empty when pictures were not loaded.
        std::shared_ptr<engine::Sprite> sprite;
    };

    /// How the story file names the character.
    std::string id;
    /// The name the player reads.
    std::string nameText;
    engine::Color nameColor;
    /// The first is the default.
    std::vector<Portrait> portraits;
    /// A dialogue box of its own; empty: the active box.
    SceneRef<SayDialog> sayDialog;

    const std::string& NameText() const { return nameText; }
    /// Null when there is none of that name.
    const Portrait* FindPortrait(std::string_view name) const;
    std::shared_ptr<engine::Sprite> DefaultPortrait() const;
    /// The character's own box, when it has one and it exists.
    SayDialog* SetSayDialog(const engine::Services& services);
};

}  // namespace toolkit
