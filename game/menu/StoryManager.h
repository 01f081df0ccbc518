#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Velbrin::Game::utils {

/// The single story object of the run: kept alive across scene loads, it shows and hides the storytelling
/// toolkit's save menu. A story object in a later scene destroys its own object when loaded.
class StoryManager : public engine::Behaviour {
  public:
    /// The story object of the run; empty until the first one loads.
    static engine::Ref<StoryManager> instanceRef;

    /// Name of the toolkit's save menu object, which FindMenu looks for.
    static constexpr const char* kSaveMenuName = "SaveMenu";
    /// Name of the toolkit's manager object, which FindMenu looks for.
    static constexpr const char* kManagerName = "ToolkitManager";

    /// The toolkit's save menu object; set in the scene or found by name.
    engine::Ref<engine::SceneObject> MenuSave;
    /// The toolkit's manager object; set in the scene or found by name.
    engine::Ref<engine::SceneObject> gameManager;

    void OnLoad() override;
    void OnStart() override { FindMenu(); }

    /// Fills in the references that are empty (or whose objects were destroyed) from the current scenes.
    void FindMenu();
    /// Enables (true) or disables the canvas of the save menu; nothing while either reference is missing.
    void MenuEnable(bool action);
};

}  // namespace Velbrin::Game::utils
