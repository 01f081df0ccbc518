#pragma once

#include "game/puzzle/view/InterpolationHandler.h"

/// Interpolates single floats: opacities, positions along one axis.
class FloatInterpolationHandler : public InterpolationHandler<float> {
  public:
    float CalculateInterpolatedValue(const InterpolationData<float>& data, float curvePercent) const override;
};
