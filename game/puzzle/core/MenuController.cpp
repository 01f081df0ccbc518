/*
 * Runs a menu with two faces: panels[0] with the gallery, or panels[1] with the help in their
 * place. The start shows the help if the settings do not yet hold its key, and requests an
 * interstitial that Play later shows. Play and Back both raise onImageSelected before they ask for
 * another scene. The panels list must hold at least two entries.
 */
#include "game/puzzle/core/MenuController.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "game/menu/StoryManager.h"
#include "game/services/AdsManager.h"

namespace {

const auto registered = engine::Reflect<MenuController>("MenuController")
                            .Field("onImageSelected", &MenuController::onImageSelected)
                            .Field("gameSceneIndex", &MenuController::gameSceneIndex)
                            .Field("AdsManager", &MenuController::AdsManager)
                            .Field("panels", &MenuController::panels)
                            .Field("Gallery", &MenuController::Gallery)
                            .Method("ShowHelp", &MenuController::ShowHelp)
                            .Method("HelpHide", &MenuController::HelpHide)
                            .Method("Play", &MenuController::Play)
                            .Method("Back", &MenuController::Back);

}  // namespace

void MenuController::OnStart() {
    using Velbrin::Game::utils::StoryManager;
    // The story object comes from the scenes that lead here; without one there is no save menu to hide.
    if (StoryManager::instanceRef)
        StoryManager::instanceRef->MenuEnable(false);
    engine::Settings& settings = GetServices().GetSettings();
    // Only the presence of the key counts, not its value, so the help opens by itself once and
    // afterwards only through ShowHelp.
    if (!settings.HasKey(kHelpShownKey)) {
        ShowHelp();
        settings.SetInt(kHelpShownKey, 1);
    }
    // Requested at the start, so that loading can begin before the player presses play.
    AdsManager->RequestInterstitial();
}

void MenuController::ShowHelp() {
    Gallery->SetActive(false);
    panels[0]->SetActive(false);
    panels[1]->SetActive(true);
}

// Undoes ShowHelp exactly; an object switched in one and not in the other would stay in the wrong
// state.
void MenuController::HelpHide() {
    panels[1]->SetActive(false);
    panels[0]->SetActive(true);
    Gallery->SetActive(true);
}

void MenuController::Play() {
    AdsManager->ShowInterstitial();
    onImageSelected->Invoke();
    GetServices().GetScenes().LoadScene(gameSceneIndex);
}

// Raises the same event as Play, without an ad. The event carries no argument, so its handlers
// cannot tell the two apart.
void MenuController::Back() {
    onImageSelected->Invoke();
    GetServices().GetScenes().LoadScene(kBackSceneIndex);
}
