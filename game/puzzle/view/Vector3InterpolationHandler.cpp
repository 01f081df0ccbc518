/*
 * Blends the three axes separately, in a straight line from Start to End.
 */
#include "game/puzzle/view/Vector3InterpolationHandler.h"

engine::Vec3 Vector3InterpolationHandler::CalculateInterpolatedValue(
    const InterpolationData<engine::Vec3>& data, float curvePercent) const {
    // The percentage is not clamped, so 1.1 goes a tenth past End. Angles blend as plain numbers:
    // 350 to 10 passes through 180.
    return {data.Start.x + (data.End.x - data.Start.x) * curvePercent,
            data.Start.y + (data.End.y - data.Start.y) * curvePercent,
            data.Start.z + (data.End.z - data.Start.z) * curvePercent};
}
