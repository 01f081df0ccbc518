#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where content sits inside a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
inline Vec2 AnchorFraction(TextAnchor a) {
    int v = static_cast<int>(a);
    return {static_cast<float>(v % 3) * 0.5f, static_cast<float>(v / 3) * 0.5f};
}

}  // namespace engine
