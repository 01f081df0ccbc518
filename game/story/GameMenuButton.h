#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// The button that opens the chapter's game menu, on a canvas of its own that sizes like the story's toolbar
/// beside it. It is shown while the toolbar is.
class GameMenuButton : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> button;

    void OnUpdate() override;
    /// Opens the scene's game menu.
    void Open();
};
