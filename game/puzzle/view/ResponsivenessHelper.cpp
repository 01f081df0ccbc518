/*
 * Turns an aspect ratio into a scale by linear interpolation, and applies a scale to a list of
 * correctors. Nothing is remembered between calls.
 */
#include "game/puzzle/view/ResponsivenessHelper.h"

#include <algorithm>

#include "game/puzzle/view/PositionCorrector.h"
#include "game/puzzle/view/ScaleData.h"

float ResponsivenessHelper::GetScale(const ScaleData& scaleData, float aspectRatio) {
    float t = 0;
    // Equal aspects would divide by zero. With aspects 0.5 to 0.75 and scales 1 to 1.5, a ratio of
    // 0.625 gives t 0.5 and scale 1.25.
    if (scaleData.MinAspect() != scaleData.MaxAspect())
        t = std::clamp(
            (aspectRatio - scaleData.MinAspect()) / (scaleData.MaxAspect() - scaleData.MinAspect()), 0.0f,
            1.0f);
    return scaleData.MinScale() + t * (scaleData.MaxScale() - scaleData.MinScale());
}

void ResponsivenessHelper::ScaleAndTranslate(const std::vector<engine::Ref<PositionCorrector>>& correctors,
                                             float scale) {
    for (auto& corrector : correctors) {
        if (!corrector)
            continue;
        engine::Transform& t = corrector->GetTransform();
        t.localScale = t.localScale * scale;
        // The corrector gets the factor, not the resulting local scale; the two differ when the
        // local scale was not 1 before.
        corrector->CorrectPosition(scale);
    }
}
