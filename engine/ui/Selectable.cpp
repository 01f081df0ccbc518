/*
 * Derives a control's state on demand from two pointer flags, the focus held by the EventSystem
 * and whether the control is interactable. Pointer events set the flags, and a press also requests
 * the focus. Nothing caches the state, so a change to any input shows at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::On(Owner()).interactable;
}

bool Selectable::IsSelected() const {
    const Services* services = FindServices();
    // Without services the control counts as not selected, so the query also works where none
    // exist.
    return services && services->GetUI().CurrentSelected() == &Owner();
}

Selectable::SelectionState Selectable::State() const {
    // The order of the tests is the priority: Disabled hides a press, and Selected wins over
    // Highlighted, so hovering over the focused control changes nothing.
    if (!IsInteractable())
        return SelectionState::Disabled;
    // Sliding off while holding ends Pressed, and sliding back on restores it.
    if (pointerDown_ && pointerInside_)
        return SelectionState::Pressed;
    if (IsSelected())
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor() const {
    switch (State()) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
            break;
    }
    return normalColor;
}

void Selectable::Select() {
    GetServices().GetUI().SetSelectedGameObject(&Owner());
}

void Selectable::OnLoad() {
    // A graphic assigned beforehand is kept; otherwise the one on this object is used.
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    GetServices().GetUI().Widgets().Add(*this);
}

void Selectable::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
    // A control hidden during a press could otherwise still look pressed when enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    // A hidden control keeps no focus, so that selecting it again later starts afresh.
    if (IsSelected())
        GetServices().GetUI().SetSelectedGameObject(nullptr);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside_ = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // The press is recorded even when not interactable, since State filters it; a control that
    // becomes interactable during the press then shows Pressed.
    pointerDown_ = true;
    if (IsInteractable())
        Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Releasing leaves the focus where the press put it.
    pointerDown_ = false;
}

namespace {
const auto selectableType = ReflectSelectable<Selectable>("Selectable");
}  // namespace

}  // namespace engine
