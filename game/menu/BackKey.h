#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class ScreenManager;
}

/// The phone's Back key (Escape on a desktop) for one screen: one press closes the topmost thing over the
/// screen (the screen's own popup, else the popup its screen manager showed last), else does the screen's way
/// back. A press that a control used (an overlay's list closing itself) is that control's; so is the key
/// while the game stands still under something else (an advert) and no popup of this screen is shown.
class BackKey : public engine::Behaviour {
  public:
    /// May be empty: a screen without a popup.
    engine::Ref<engine::SceneObject> popup;
    /// May be empty: a screen without a screen manager's popups.
    engine::Ref<engine::ScreenManager> screenManager;
    engine::SceneEvent<> onClosePopup;
    engine::SceneEvent<> onBack;

    void OnUpdate() override;
    /// The way back of the first screens: the game ends.
    void QuitGame();
};
