#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace toolkit {

/// The quick controls over the dialogue: back a line, the history, skip and auto-advance (each lit while
/// on), save, quick save and quick load. The game menu's own button stands beside them.
class QuickMenu : public engine::Behaviour {
  public:
    /// Shown while skip is on.
    engine::Ref<engine::SceneObject> skipLit;
    /// Shown while auto-advance is on.
    engine::Ref<engine::SceneObject> autoLit;

    /// The line before this one, as it was.
    void Back();
    void ToggleSkip();
    void ToggleAuto();
    /// Skip is on and its light shows it.
    bool IsSkipping();

    void OnLoad() override;
    void OnDestroy() override;
    void OnUpdate() override;

  private:
    engine::Delegate<void(engine::Scene&)> loaded_;
};

}  // namespace toolkit
