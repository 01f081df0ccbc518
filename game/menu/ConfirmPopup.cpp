/*
 * Shows a popup and holds back onConfirm until the player agrees, stopping the clock meanwhile if
 * asked to. Confirm, Cancel and being disabled all end in Close, and asking_ makes sure that it
 * undoes only what Ask did.
 */
#include "game/menu/ConfirmPopup.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"

namespace {

const auto registered = engine::Reflect<ConfirmPopup>("ConfirmPopup")
                            .Field("popup", &ConfirmPopup::popup)
                            .Field("onConfirm", &ConfirmPopup::onConfirm)
                            .Field("askUnless", &ConfirmPopup::askUnless)
                            .Field("pauseWhileAsking", &ConfirmPopup::pauseWhileAsking)
                            .Method("Ask", &ConfirmPopup::Ask)
                            .Method("Confirm", &ConfirmPopup::Confirm)
                            .Method("Cancel", &ConfirmPopup::Cancel);

}  // namespace

void ConfirmPopup::Ask() {
    if (askUnless && askUnless->IsActiveAndEnabled()) {
        onConfirm.Invoke();
        return;
    }
    // A second Ask would save the stopped clock's 0 as pausedScale_, and closing would then leave
    // time standing still.
    if (asking_)
        return;
    asking_ = true;
    popup->SetActive(true);
    if (pauseWhileAsking) {
        engine::Clock& clock = GetServices().GetClock();
        pausedScale_ = clock.timeScale;
        clock.SetTimeScale(0);
    }
}

void ConfirmPopup::Confirm() {
    // Closed first, so the listeners of onConfirm run with the time scale already restored.
    Close();
    onConfirm.Invoke();
}

void ConfirmPopup::Cancel() {
    Close();
}

void ConfirmPopup::OnDisable() {
    Close();
}

void ConfirmPopup::Close() {
    // OnDisable also comes here when nothing was asked, and must not overwrite the clock's scale
    // then.
    if (!asking_)
        return;
    asking_ = false;
    if (popup)
        popup->SetActive(false);
    if (pauseWhileAsking)
        GetServices().GetClock().SetTimeScale(pausedScale_);
}
