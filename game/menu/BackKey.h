#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

/// The phone's Back key (Escape on a desktop) for one screen: closes the screen's popup while it is shown,
/// else does the screen's way back. While the game stands still under something else (an advert) and no
/// popup of this screen is shown, the key is that other thing's.
class BackKey : public engine::Behaviour {
  public:
    /// May be empty: a screen without a popup.
    engine::Ref<engine::SceneObject> popup;
    engine::SceneEvent<> onClosePopup;
    engine::SceneEvent<> onBack;

    void OnUpdate() override;
    /// The way back of the first screens: the game ends.
    void QuitGame();
};
