/*
 * Turns pointer presses, drags and the left and right arrow keys into a value, and the value into
 * anchors for the fill and the handle. Input ends in SetValue, which constrains, stores and
 * announces; nothing is redrawn there, as UpdateVisuals reads the value back when the layout runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    // The bounds are sorted because minValue may exceed maxValue, and std::clamp needs lo <= hi.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, hence the second clamp: with a maximum of 2.5, 2.5 rounds to 3
    // and comes back as 2.5.
    return wholeNumbers ? std::clamp(std::round(v), lo, hi) : v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    // Compared after constraining, so pushing past an end raises no further event.
    if (v == value)
        return;
    value = v;
    onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue)
        return 0;
    // Also holds for a reversed range: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

void Slider::OnLoad() {
    Selectable::OnLoad();
    // The scene may store a value outside its range; no event, as nothing has changed yet for listeners.
    value = Constrain(value);
}

const RectTransform* Slider::DragArea() const {
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->Owner().Parent())
            if (auto* area = part->Owner().Parent()->GetComponent<RectTransform>())
                return area;
    return GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* area = DragArea();
    // The width check keeps the division below from dividing by zero.
    if (!IsInteractable() || !area || area->ScreenRect().width <= 0)
        return;
    Rect r = area->ScreenRect();
    // With the area at x 100 and 200 wide, a pointer at 150 gives 0.25; beyond the edges,
    // SetNormalizedValue clamps.
    SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

bool Slider::OnKey(Key key) {
    if ((key != Key::Left && key != Key::Right) || !IsInteractable())
        return false;
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    SetValue(value + (key == Key::Right ? step : -step));
    // The key counts as used even at the end of the range, where the value stays put.
    return true;
}

namespace {
const auto sliderType = ReflectSelectable<Slider>("Slider")
                            .Field("minValue", &Slider::minValue)
                            .Field("maxValue", &Slider::maxValue)
                            .Field("value", &Slider::value)
                            .Field("wholeNumbers", &Slider::wholeNumbers)
                            .Field("fillRect", &Slider::fillRect)
                            .Field("handleRect", &Slider::handleRect)
                            .Field("onValueChanged", &Slider::onValueChanged)
                            .Method("SetValue", &Slider::SetValue);
}  // namespace

}  // namespace engine
