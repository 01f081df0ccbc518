#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A picture in a rectangle, or a plain rectangle of its colour without one. Filled images show the part
/// fillAmount of their width from the left (progress bars).
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };

    Image() : Graphic(Kind::Image) {}

    std::shared_ptr<Sprite> sprite;
    /// Fits the picture inside the rectangle at the picture's own aspect, centred.
    bool preserveAspect = false;
    /// Fills the whole rectangle at the picture's own aspect, centred, cutting off what overflows.
    bool cover = false;
    Type imageType = Type::Simple;
    /// 0..1 of the width shown when Filled.
    float fillAmount = 1;

    /// The part of the screen rectangle to draw, in screen pixels.
    Rect DrawRect() const;
    /// The part of the picture to draw, in fractions 0..1 of it from its lower left corner.
    Rect UVRect() const;

  private:
    float Fill() const;
};

}  // namespace engine
