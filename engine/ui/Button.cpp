/*
 * Brings clicks and submits together in Press, so both obey the same interactable check, and
 * registers the type for reflection during static initialisation.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Reflection.h"

namespace engine {

void Button::Press() {
    if (IsInteractable())
        onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

void Button::OnSubmit() {
    Press();
}

namespace {
const auto buttonType =
    ReflectSelectable<Button>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}  // namespace

}  // namespace engine
