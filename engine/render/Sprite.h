#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

/// A picture: a PNG file below the content folder.
class Sprite : public Asset {
public:
    /// Pixels of the image.
    int width = 0, height = 0;
    /// 0..1 within the picture; (0.5, 0.5) is its centre.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    /// World units.
    Vec2 Size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
