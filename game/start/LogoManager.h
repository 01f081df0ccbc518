#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Fwd.h"

namespace Velbrin::Utils::Logo {

enum class Mode {
    /// Load in the background and show the progress.
    Asyn = 0,
    /// Load at once.
    Normal = 1,
};

/// The splash: shows the logo, then loads the normal next scene or, on a first run, the first-run scene.
class LogoManager : public engine::Behaviour {
  public:
    Mode mode = Mode::Asyn;
    /// [0]: the scene loaded normally; [1]: the scene loaded when the first-run marker is absent.
    std::vector<std::string> Nivel;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::SceneObject> panelIcon;
    engine::Ref<engine::SceneObject> panelLoad;
    bool hasOptions = false;
    /// The stored key whose presence means that the first-run scene has been passed.
    std::string keyOptions;

    bool isLoadAsync = false;
    std::shared_ptr<engine::AsyncOperation> async;

    void LoadLevel();
    void OnUpdate() override;
};

}  // namespace Velbrin::Utils::Logo
