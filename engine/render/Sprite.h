#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine {

/// Pixels at each edge of a picture that stay unstretched when it is drawn sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(SpriteBorder, SpriteBorder) = default;
};

/// A picture: a PNG file below the content folder. An optional "NAME.png.meta" beside it sets
/// {"pivot": [x, y], "pixelsPerUnit": n, "border": [left, bottom, right, top]}.
class Sprite : public Asset {
  public:
    /// Pixels of the image.
    int width = 0, height = 0;
    /// 0..1 within the picture; (0.5, 0.5) is its centre.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;

    /// World units.
    Vec2 Size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

}  // namespace engine
