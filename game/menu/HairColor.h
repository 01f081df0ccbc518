#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class ColorPicker;
}

/// Paints a character's hair in the player's colour: live from the colour picker in the menu (edit mode),
/// or once from the stored "ColorHair" elsewhere.
class HairColor : public engine::Behaviour {
  public:
    static constexpr const char* kColorKey = "ColorHair";
    static constexpr const char* kColorProperty = "_MainColor";
    /// The colour when none is stored: red, green and blue 111 of 255, opaque.
    static constexpr const char* kDefaultColor = "#6F6F6FFF";

    /// Needed in edit mode.
    engine::Ref<engine::ColorPicker> colorPicker;
    /// The object whose renderer's materials carry the hair colour.
    engine::Ref<engine::SceneObject> Hair;
    /// True: the hair's first material follows the picker every frame. False: the stored colour goes on the
    /// third material once.
    bool canEdit = true;

    /// The stored colour text read as a colour; the default grey when the text is not a colour.
    static engine::Color ReadColor(std::string_view text);

    void OnStart() override;
    void OnUpdate() override;
};
