/*
 * Resolves anchors, pivot, offset and size into a rectangle without changing the object. Place
 * gives it in the parent's pixels with local scale applied, while SizeIn gives only the unscaled
 * size in reference pixels.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Reflection.h"

namespace engine {

Rect RectTransform::Place(Rect parent, Vec2 unit) const {
    Vec3 scale = GetTransform().localScale;
    // Origin 0, length 200, anchors 0 and 1, pivot 0.5, position 10, delta -20, unit 2 and scale 1
    // give a pivot at 120, a length of 160 and a start at 40.
    auto axis = [](float origin, float length, float aMin, float aMax, float piv, float pos, float delta,
                   float unit, float s, float& outStart, float& outLength) {
        float start = origin + aMin * length;
        float span = (aMax - aMin) * length;
        float pivotAt = start + span * piv + pos * unit;
        outLength = (span + delta * unit) * s;
        // Measuring back from the pivot with the scaled length keeps the pivot in place whatever
        // the scale.
        outStart = pivotAt - outLength * piv;
    };
    Rect r;
    axis(parent.x, parent.width, anchorMin.x, anchorMax.x, pivot.x, anchoredPosition.x, sizeDelta.x, unit.x,
         scale.x, r.x, r.width);
    axis(parent.y, parent.height, anchorMin.y, anchorMax.y, pivot.y, anchoredPosition.y, sizeDelta.y, unit.y,
         scale.y, r.y, r.height);
    return r;
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    // Anchors 0 and 1 with a sizeDelta of -20 in a parent of 200 give 180.
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

namespace {
const auto rectTransformType = Reflect<RectTransform>("RectTransform")
                                   .Field("anchorMin", &RectTransform::anchorMin)
                                   .Field("anchorMax", &RectTransform::anchorMax)
                                   .Field("pivot", &RectTransform::pivot)
                                   .Field("anchoredPosition", &RectTransform::anchoredPosition)
                                   .Field("sizeDelta", &RectTransform::sizeDelta);
}  // namespace

}  // namespace engine
