#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A screen-space overlay: the root of a UI tree, drawn over the world while enabled. Its rectangle is the
/// whole screen. A canvas below another one only hides its part of the tree while disabled.
class Canvas : public Behaviour {
  public:
    /// Higher draws later (on top) and takes the pointer first.
    int sortingOrder = 0;
    /// The screen size, in pixels, that the layout is made for.
    Vec2 referenceResolution{720, 1280};
    /// 0..1: 0 scales with the screen's width, 1 with its height, values between blend the two.
    float matchWidthOrHeight = 0;
    /// Scales so that the whole reference rectangle fits on the screen, whatever its shape; the layout then
    /// grows along the screen's longer side. matchWidthOrHeight is unused.
    bool expand = false;

    /// Screen pixels per reference pixel on a screen of this size.
    float ScaleFactorFor(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
