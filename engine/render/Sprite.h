#pragma once

#include <memory>
#include <string>
#include <vector>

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
    /// Pixels of the image, or of the part of it that the sprite shows.
    int width = 0, height = 0;
    /// Whether the sprite shows a part of its file's image: the rectangle from (partX, partY), in pixels from
    /// the image's upper left, of width x height.
    bool part = false;
    int partX = 0, partY = 0;
    /// 0..1 within the picture; (0.5, 0.5) is its centre.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    /// A PNG made while playing (a saved game's picture) that is drawn instead of a file; path then only
    /// names it, and a new picture needs a new path.
    std::shared_ptr<const std::vector<unsigned char>> png;

    /// World units.
    Vec2 Size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

    /// A sprite that shows the rectangle of this one's pixels from (x, y) at the upper left, w x h, with
    /// this one's pixels per unit and a centred pivot. It draws from the same file, loaded once.
    std::shared_ptr<Sprite> Part(int x, int y, int w, int h) const;
};

}  // namespace engine
