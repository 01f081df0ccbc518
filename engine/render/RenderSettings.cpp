/*
 * Copies a preset row into the live shadow and anti-aliasing fields, so changes made to them by
 * hand last until the next level is set.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

void RenderSettings::SetQualityLevel(int level) {
    // Clamping keeps the array index valid: 9 becomes 5, -1 becomes 0.
    qualityLevel_ = std::clamp(level, 0, kQualityLevels - 1);
    const QualityPreset& preset = presets[qualityLevel_];
    shadowDistance = preset.shadowDistance;
    antiAliasing = preset.antiAliasing;
    shadows = preset.shadows;
}

// A row's position is its level number.
std::array<QualityPreset, RenderSettings::kQualityLevels> RenderSettings::DefaultPresets() {
    return {{{"Very Low", 10, 0, ShadowQuality::Disable},
             {"Low", 10, 0, ShadowQuality::Disable},
             {"Medium", 10, 0, ShadowQuality::HardOnly},
             {"High", 30, 0, ShadowQuality::All},
             {"Very High", 30, 2, ShadowQuality::All},
             {"Ultra", 30, 4, ShadowQuality::All}}};
}

}  // namespace engine
