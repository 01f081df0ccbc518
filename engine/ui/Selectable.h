#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Base of the controls: takes the pointer, can be selected (keyboard focus) and shows its state by
/// tinting its target graphic.
class Selectable : public Behaviour {
  public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    /// The graphic tinted by the state; the first graphic on this object when the scene sets none.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// interactable, enabled on an active object, and no canvas group above forbids it.
    bool IsInteractable() const;
    /// This object is the UI's current selection.
    bool IsSelected() const;
    /// Pressed while the pointer is held on it, else Selected, else Highlighted under the pointer.
    SelectionState State() const;
    /// The colour of the current state.
    Color StateColor() const;
    /// Makes this object the UI's current selection.
    void Select();

    bool HandlesPointer() const override { return true; }
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    /// The event system's calls when this object gains or loses the selection.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// A key went down while selected; true when the control used it, so the event system does not.
    virtual bool OnKey(Key) { return false; }
    /// Enter or Space while selected, unless OnKey used it.
    virtual void OnSubmit() {}
    /// Text typed while selected.
    virtual void OnText(std::string_view) {}
    /// The layout's call before it places what lies below: the control sets what shows its state.
    virtual void OnLayout() {}

  private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

/// Starts the registration of a control type with the fields every control has.
template <class T>
Reflect<T> ReflectSelectable(std::string name) {
    return Reflect<T>(std::move(name))
        .Field("interactable", &T::interactable)
        .Field("targetGraphic", &T::targetGraphic)
        .Field("normalColor", &T::normalColor)
        .Field("highlightedColor", &T::highlightedColor)
        .Field("pressedColor", &T::pressedColor)
        .Field("selectedColor", &T::selectedColor)
        .Field("disabledColor", &T::disabledColor)
        .Method("Select", &T::Select);
}

}  // namespace engine
