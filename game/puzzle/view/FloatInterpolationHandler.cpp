/*
 * Blends linearly between the two ends: from 2 to 6 at a curve value of 0.25 gives 3.
 */
#include "game/puzzle/view/FloatInterpolationHandler.h"

float FloatInterpolationHandler::CalculateInterpolatedValue(const InterpolationData<float>& data,
                                                            float curvePercent) const {
    return data.Start + (data.End - data.Start) * curvePercent;
}
