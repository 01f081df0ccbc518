#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Picks a colour by hue, saturation and value: a square of saturation (left to right) and value (bottom to
/// top) for the current hue, a hue strip, and a swatch that shows the colour.
/// Pointer: press or drag in the square or the strip. Keyboard, while selected: the arrow keys move the
/// square's handle, or the strip's after Enter or Space switch to it; a key that pushes the square's handle
/// against its edge moves the focus on.
class ColorPicker : public Selectable {
  public:
    enum class Part { Square, Hue };

    /// The saturation and value square.
    Ref<RectTransform> squareArea;
    /// Painted the pure hue, under the square's white and black gradients.
    Ref<Graphic> squareHue;
    /// A child of the square, placed at the saturation and value.
    Ref<RectTransform> squareHandle;
    /// The hue strip: hue 0 at its left end to 1 at its right end.
    Ref<RectTransform> hueArea;
    /// The strip runs from bottom to top instead.
    bool hueVertical = false;
    /// A child of the strip, placed at the hue.
    Ref<RectTransform> hueHandle;
    /// Painted the colour.
    Ref<Graphic> preview;
    /// Raised with the colour whenever it changes.
    SceneEvent<Color> onColorChanged;

    Color GetColor() const;
    /// Keeps the hue when the colour has none (a grey), so that the square stays where the player left it.
    void SetColor(Color color);
    /// HTML colour notation (see ParseHtmlColor); false, changing nothing, when it does not parse.
    bool SetHtmlColor(const std::string& text);
    /// All 0..1.
    float Hue() const { return hue_; }
    float Saturation() const { return saturation_; }
    float Value() const { return value_; }
    void SetHsv(float hue, float saturation, float value);
    Part KeyboardPart() const { return keyboardPart_; }

    void OnLoad() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnKey(Key key) override;
    void OnSubmit() override;

  private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float hue_ = 0, saturation_ = 0, value_ = 1, alpha_ = 1;
    Part dragging_ = Part::Square;
    Part keyboardPart_ = Part::Square;
};

}  // namespace engine
