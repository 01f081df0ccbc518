/*
 * Moves the hair colour between settings, picker and materials. OnStart reads the stored text and
 * gives the colour to the picker in edit mode, or to the hair's third material otherwise. In edit
 * mode OnUpdate then copies the picker's colour to the first material; nothing here writes the
 * settings.
 */
#include "game/menu/HairColor.h"

#include "engine/render/HtmlColor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ColorPicker.h"

namespace {

const auto registered = engine::Reflect<HairColor>("HairColor")
                            .Field("colorPicker", &HairColor::colorPicker)
                            .Field("Hair", &HairColor::Hair)
                            .Field("canEdit", &HairColor::canEdit);

engine::Material* HairMaterial(engine::SceneObject& hair, size_t index) {
    auto* renderer = hair.GetComponent<engine::Renderer>();
    return renderer ? renderer->GetMaterial(index) : nullptr;
}

}  // namespace

engine::Color HairColor::ReadColor(std::string_view text) {
    if (auto color = engine::ParseHtmlColor(text))
        return *color;
    // The result is dereferenced without a test, so kDefaultColor must stay a text that
    // ParseHtmlColor accepts.
    return *engine::ParseHtmlColor(kDefaultColor);
}

void HairColor::OnStart() {
    engine::Settings& settings = GetServices().GetSettings();
    if (!settings.HasKey(kColorKey)) {
        // With nothing stored, a picker starts at the default grey, and outside edit mode the hair
        // keeps its material's own colour.
        if (colorPicker)
            colorPicker->SetColor(ReadColor(kDefaultColor));
        return;
    }
    engine::Color color = ReadColor(settings.GetString(kColorKey));
    if (canEdit)
        colorPicker->SetColor(color);
    else if (engine::Material* third = HairMaterial(*Hair, 2))
        third->SetColor(kColorProperty, color);
}

void HairColor::OnUpdate() {
    if (!canEdit)
        return;
    if (engine::Material* first = HairMaterial(*Hair, 0))
        first->SetColor(kColorProperty, colorPicker->GetColor());
}
