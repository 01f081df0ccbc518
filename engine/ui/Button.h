#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A control that raises onClick when clicked, or when Enter or Space is pressed while it is selected.
class Button : public Selectable {
  public:
    SceneEvent<> onClick;

    /// Raises onClick if the button is interactable.
    void Press();

    void OnPointerClick(const PointerEvent&) override;
    void OnSubmit() override;
};

}  // namespace engine
