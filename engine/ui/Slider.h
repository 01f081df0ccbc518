#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A value between minValue and maxValue, set by dragging along the slider (left to right) or with the
/// left and right arrow keys while selected. The fill stretches from the left edge and the handle sits
/// at the value.
class Slider : public Selectable {
  public:
    float minValue = 0;
    float maxValue = 1;
    /// Read it freely; change it with SetValue so that it stays in range and the change is announced.
    float value = 0;
    /// Rounds the value to whole numbers.
    bool wholeNumbers = false;
    /// Its right edge follows the value within its parent's rectangle.
    Ref<RectTransform> fillRect;
    /// Sits at the value within its parent's rectangle, the area that the pointer drags along.
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    /// Clamps (and, with wholeNumbers, rounds) v into the range; raises onValueChanged when value changes.
    void SetValue(float v);
    /// 0..1 from minValue to maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    /// Ties the fill's and handle's anchors to the value; the layout calls it before placing them.
    void UpdateVisuals();

    void OnLoad() override;
    void OnLayout() override { UpdateVisuals(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnKey(Key key) override;

  private:
    float Constrain(float v) const;
    /// The rectangle the pointer drags along: the handle's parent, else the fill's, else the slider's.
    const RectTransform* DragArea() const;
    void SetFromPointer(Vec2 screen);
};

}  // namespace engine
