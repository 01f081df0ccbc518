#pragma once

#include "engine/core/Math.h"
#include "game/puzzle/view/InterpolationHandler.h"

/// Interpolates three-component vectors: positions, Euler angles in degrees.
class Vector3InterpolationHandler : public InterpolationHandler<engine::Vec3> {
  public:
    engine::Vec3 CalculateInterpolatedValue(const InterpolationData<engine::Vec3>& data,
                                            float curvePercent) const override;
};
