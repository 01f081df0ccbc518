#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Fwd.h"

/// Asks before a step that loses something (leaving a game in progress, quitting): Ask shows the popup,
/// Confirm takes the step, Cancel goes back to where the player was. Game time can stand still meanwhile.
class ConfirmPopup : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> popup;
    engine::SceneEvent<> onConfirm;
    /// May be empty; while this canvas is shown there is nothing to lose and Ask confirms at once.
    engine::Ref<engine::Canvas> askUnless;
    bool pauseWhileAsking = false;

    void Ask();
    void Confirm();
    void Cancel();
    void OnDisable() override;

  private:
    bool asking_ = false;
    float pausedScale_ = 1;

    void Close();
};
