/*
 * Polls for an Escape press each frame and spends it on at most one action, trying the popup's
 * close event, then the manager's popups, then the way back, with a return after each.
 */
#include "game/menu/BackKey.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/ScreenManager.h"

namespace {

const auto registered = engine::Reflect<BackKey>("BackKey")
                            .Field("popup", &BackKey::popup)
                            .Field("screenManager", &BackKey::screenManager)
                            .Field("onClosePopup", &BackKey::onClosePopup)
                            .Field("onBack", &BackKey::onBack)
                            .Method("QuitGame", &BackKey::QuitGame);

}  // namespace

void BackKey::OnUpdate() {
    const engine::Services& s = GetServices();
    const engine::Input& input = s.GetInput();
    if (!input.GetKeyDown(engine::Key::Escape) || input.KeyTakenByControl(engine::Key::Escape))
        return;
    // A popup that is set but inactive does not count, so the press falls through to the screen
    // manager.
    bool popupShown = popup && popup->ActiveInHierarchy();
    if (popupShown) {
        onClosePopup.Invoke();
        return;
    }
    if (screenManager && screenManager->OpenPopupCount() > 0) {
        screenManager->CloseTopPopup();
        return;
    }
    // Tested after both popup cases, so at timeScale 0 a press can still close a popup but never
    // raises onBack.
    if (s.GetClock().timeScale <= 0)
        return;
    onBack.Invoke();
}

void BackKey::QuitGame() {
    GetServices().GetDevice().Quit();
}
