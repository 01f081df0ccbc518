#pragma once

#include <vector>

#include "engine/core/Ref.h"

class PositionCorrector;
class ScaleData;

/// The scale that follows the aspect ratio, and its application to position correctors.
class ResponsivenessHelper {
  public:
    /// minScale at minAspect to maxScale at maxAspect, clamped; minScale when the two aspects are equal.
    static float GetScale(const ScaleData& scaleData, float aspectRatio);
    /// Multiplies each corrector's local scale by scale, then corrects its position.
    static void ScaleAndTranslate(const std::vector<engine::Ref<PositionCorrector>>& correctors, float scale);
};
