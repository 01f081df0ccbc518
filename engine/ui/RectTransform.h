#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The rectangle of a UI element inside its parent's rectangle. Its fields are in the canvas's reference
/// pixels; EventSystem::Layout turns them into screen pixels. The object's local scale (x, y) scales the
/// rectangle about its pivot and everything below it; the Transform's position plays no part.
class RectTransform : public Component {
  public:
    /// Fractions 0..1 of the parent's rectangle to which the lower left and upper right corners are tied.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// Fractions 0..1 of this rectangle: the point that anchoredPosition places and that scaling keeps.
    Vec2 pivot{0.5f, 0.5f};
    /// Reference pixels from the anchors' reference point to the pivot.
    Vec2 anchoredPosition;
    /// Reference pixels added to the anchors' span; the whole size when both anchors meet.
    Vec2 sizeDelta{100, 100};

    /// Screen pixels from the lower left, as of the last layout.
    Rect ScreenRect() const { return rect_; }
    /// Screen pixels per reference pixel of this element (canvas scale times the scales above and its own).
    float PixelScale() const { return pixelScale_; }

    /// This rectangle placed in a parent rectangle (screen pixels), with unit screen pixels per reference
    /// pixel along x and y; local scale included.
    Rect Place(Rect parent, Vec2 unit) const;
    /// Size in reference pixels for a parent of parentSize reference pixels.
    Vec2 SizeIn(Vec2 parentSize) const;

  private:
    friend class CanvasLayout;
    Rect rect_;
    float pixelScale_ = 1;
    uint64_t layoutPass_ = 0;
};

}  // namespace engine
