#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/FloatInterpolationHandler.h"
#include "game/puzzle/view/Vector3InterpolationHandler.h"

/// Advances every interpolation of its scene once per frame, the floats before the vectors. While disabled
/// its entries stand still; they go with it when it is destroyed, without last values or end callbacks.
class Interpolator : public engine::Behaviour {
  public:
    FloatInterpolationHandler floatHandler;
    Vector3InterpolationHandler vectorHandler;

    void Interpolate(const InterpolationData<float>& data) { floatHandler.AddOrRefresh(data); }
    void Interpolate(const InterpolationData<engine::Vec3>& data) { vectorHandler.AddOrRefresh(data); }

    void OnUpdate() override;
};
