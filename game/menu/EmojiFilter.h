#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class InputField;
class SceneObject;
}  // namespace engine

/// Keeps emoji out of the input field on its object. The game's fonts have no pictures for them, and a
/// typed name or answer is shown in many lines of the story, each time as boxes; so they are refused as they
/// are typed, and a note says why until the text changes again.
class EmojiFilter : public engine::Behaviour {
  public:
    /// Shown from a typed change that lost emoji until the next change, typed or set by code.
    engine::Ref<engine::SceneObject> message;

    void OnLoad() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Pictographs and the marks that join or dress them.
    static bool IsEmoji(char32_t c);

  private:
    engine::SceneEvent<std::string>::Handler Handler();
    void Filter(const std::string& typed);

    engine::Ref<engine::InputField> field_;
    /// The text that the note was shown for.
    std::string noted_;
};
