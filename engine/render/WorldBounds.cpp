/*
 * Transforms the four corners of a local rectangle and takes their extremes, since under rotation
 * or negative scale any corner can be the outermost.
 */
#include "engine/render/WorldBounds.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

Rect WorldBounds(const Transform& transform, Vec2 localMin, Vec2 localMax) {
    Vec3 first = transform.TransformPoint({localMin.x, localMin.y, 0});
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (Vec2 corner : {Vec2{localMax.x, localMin.y}, Vec2{localMin.x, localMax.y}, localMax}) {
        Vec3 w = transform.TransformPoint({corner.x, corner.y, 0});
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    // Rect takes a corner and a size, not two corners.
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
