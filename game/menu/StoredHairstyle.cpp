/*
 * Puts the picture of the stored hairstyle on the figure's hair material once, at the start. With
 * style 0, no Hair object or no picture for the style, the figure keeps its own hair. The menu
 * reads the style through Stored as well, so both treat missing and negative numbers alike.
 */
#include "game/menu/StoredHairstyle.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"

namespace {

const auto registered = engine::Reflect<StoredHairstyle>("StoredHairstyle")
                            .Field("Hair", &StoredHairstyle::Hair)
                            .Field("styles", &StoredHairstyle::styles);

// Materials count from 0, so 2 is the third.
constexpr size_t kHairLayer = 2;

}  // namespace

int StoredHairstyle::Stored(engine::Settings& settings) {
    return std::max(0, settings.GetInt(kStyleKey, 0));
}

void StoredHairstyle::OnStart() {
    int style = Stored(GetServices().GetSettings());
    if (style == 0 || !Hair)
        return;
    // A hairstyle that this figure has no picture for keeps its own hair.
    if (static_cast<size_t>(style) > styles.size() || !styles[style - 1]) {
        engine::Log::Info("StoredHairstyle on " + Owner().name + ": no picture for hairstyle " +
                          std::to_string(style));
        return;
    }
    auto* renderer = Hair->GetComponent<engine::Renderer>();
    // Styles count from 1 and the vector from 0: style 3 shows styles[2].
    if (engine::Material* hair = renderer ? renderer->GetMaterial(kHairLayer) : nullptr)
        hair->texture = styles[style - 1];
}
