/*
 * Keeps a colour as hue, saturation, value and alpha, and turns pointer and key input into changes
 * of them. Presses, drags, arrow keys and RGB or HTML colours all end in SetHsv, which clamps the
 * numbers, repaints through UpdateVisuals and raises onColorChanged if the resulting colour
 * differs. RGB is computed from the stored numbers on demand. A press picks the part that later
 * drags move, while the arrow keys have a part of their own that OnSubmit switches.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/HtmlColor.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kSquareStep = 0.05f;
constexpr float kHueStep = 1.0f / 36;

// Splits the hue circle into six sectors; f is how far the hue lies into its sector, p the lowest
// channel, q the falling and t the rising one. Hue 0.5 at full saturation and value gives sector
// 3, f 0, p 0 and q 1, hence {0, 1, 1}, cyan.
Color FromHsv(float h, float s, float v, float a) {
    float sector = std::fmod(h, 1.0f) * 6;
    int i = static_cast<int>(std::floor(sector));
    float f = sector - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

// NaN and infinities become 0; a clamp alone would let NaN through.
float Unit(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// An area without extent yields 0 instead of a division by zero. Points beyond the ends clamp to 0
// or 1, so a drag may leave the area.
float Fraction(float at, float from, float span) {
    return span > 0 ? Unit((at - from) / span) : 0.0f;
}

}  // namespace

Color ColorPicker::GetColor() const {
    return FromHsv(hue_, saturation_, value_, alpha_);
}

void ColorPicker::SetColor(Color c) {
    float r = Unit(c.r), g = Unit(c.g), b = Unit(c.b);
    float max = std::max({r, g, b}), min = std::min({r, g, b}), range = max - min;
    float hue = hue_;
    if (range > 0) {
        // The largest channel picks the third of the circle, the other two the offset from its
        // middle. {1, 0, 0.5} gives -0.5 + 6 = 5.5, and 5.5 / 6 is about 0.917; without the 6 that
        // hue would be negative.
        if (max == r)
            hue = std::fmod((g - b) / range + 6, 6.0f) / 6;
        else if (max == g)
            hue = ((b - r) / range + 2) / 6;
        else
            hue = ((r - g) / range + 4) / 6;
    }
    alpha_ = Unit(c.a);
    SetHsv(hue, max > 0 ? range / max : 0, max);
}

bool ColorPicker::SetHtmlColor(const std::string& text) {
    auto color = ParseHtmlColor(text);
    if (color)
        SetColor(*color);
    return color.has_value();
}

// Moving the hue of a grey moves the handle but raises nothing, since the RGB before and after is
// the same. The visuals are updated first, so a handler finds them in step with the colour.
void ColorPicker::SetHsv(float hue, float saturation, float value) {
    Color before = GetColor();
    // Hue 1 is hue 0 again; keeping it below 1 keeps the strip's handle at the end it was dragged to.
    hue_ = std::min(Unit(hue), std::nextafter(1.0f, 0.0f));
    saturation_ = Unit(saturation);
    value_ = Unit(value);
    UpdateVisuals();
    Color after = GetColor();
    if (!(after == before))
        onColorChanged.Invoke(after);
}

void ColorPicker::OnLoad() {
    Selectable::OnLoad();
    UpdateVisuals();
}

void ColorPicker::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    const RectTransform* strip = hueArea.Get();
    // Whatever is not on the strip counts as the square. The choice holds until the next press, so
    // a drag that crosses into the other part keeps moving the first.
    dragging_ = strip && strip->ScreenRect().Contains(e.position) ? Part::Hue : Part::Square;
    SetFromPointer(e.position);
}

void ColorPicker::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

void ColorPicker::SetFromPointer(Vec2 at) {
    if (!IsInteractable())
        return;
    if (dragging_ == Part::Hue) {
        if (const RectTransform* strip = hueArea.Get()) {
            Rect r = strip->ScreenRect();
            float h = hueVertical ? Fraction(at.y, r.y, r.height) : Fraction(at.x, r.x, r.width);
            SetHsv(h, saturation_, value_);
        }
    } else if (const RectTransform* square = squareArea.Get()) {
        Rect r = square->ScreenRect();
        SetHsv(hue_, Fraction(at.x, r.x, r.width), Fraction(at.y, r.y, r.height));
    }
}

// The result tells EventSystem::OnKeyDown whether the key was used; false lets an arrow move the
// selection instead, as arrows across the strip's direction do.
bool ColorPicker::OnKey(Key key) {
    if (!IsInteractable())
        return false;
    float dx = key == Key::Right ? 1.0f : key == Key::Left ? -1.0f : 0.0f;
    float dy = key == Key::Up ? 1.0f : key == Key::Down ? -1.0f : 0.0f;
    if (dx == 0 && dy == 0)
        return false;
    if (keyboardPart_ == Part::Hue) {
        float step = (hueVertical ? dy : dx) * kHueStep;
        if (step == 0)
            return false;
        // The strip wraps around: red lies at both ends.
        SetHsv(std::fmod(hue_ + step + 1, 1.0f), saturation_, value_);
    } else {
        float saturation = Unit(saturation_ + dx * kSquareStep), value = Unit(value_ + dy * kSquareStep);
        // Pushed against the square's edge, the key moves the focus on to the next control instead.
        if (saturation == saturation_ && value == value_)
            return false;
        SetHsv(hue_, saturation, value);
    }
    return true;
}

void ColorPicker::OnSubmit() {
    keyboardPart_ = keyboardPart_ == Part::Square ? Part::Hue : Part::Square;
}

// Equal minimum and maximum anchors pin a handle to a single point. Parts that are not set are
// skipped.
void ColorPicker::UpdateVisuals() {
    if (Graphic* base = squareHue.Get())
        base->color = FromHsv(hue_, 1, 1, 1);
    if (Graphic* swatch = preview.Get())
        swatch->color = GetColor();
    if (RectTransform* handle = squareHandle.Get())
        handle->anchorMin = handle->anchorMax = {saturation_, value_};
    if (RectTransform* handle = hueHandle.Get())
        handle->anchorMin = handle->anchorMax = hueVertical ? Vec2{0.5f, hue_} : Vec2{hue_, 0.5f};
}

namespace {
const auto colorPickerType = ReflectSelectable<ColorPicker>("ColorPicker")
                                 .Field("squareArea", &ColorPicker::squareArea)
                                 .Field("squareHue", &ColorPicker::squareHue)
                                 .Field("squareHandle", &ColorPicker::squareHandle)
                                 .Field("hueArea", &ColorPicker::hueArea)
                                 .Field("hueVertical", &ColorPicker::hueVertical)
                                 .Field("hueHandle", &ColorPicker::hueHandle)
                                 .Field("preview", &ColorPicker::preview)
                                 .Field("onColorChanged", &ColorPicker::onColorChanged)
                                 .Method("SetHtmlColor", &ColorPicker::SetHtmlColor);
}  // namespace

}  // namespace engine
