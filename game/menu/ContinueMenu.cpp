/*
 * Hides the story's save menu and requests an interstitial when the panel starts, so that the
 * advertisement has time to load before BackMenu shows it and loads the "Menu" scene.
 */
#include "game/menu/ContinueMenu.h"

#include "engine/device/Device.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "game/menu/StoryManager.h"
#include "game/services/AdsManager.h"

namespace {

using Velbrin::Game::utils::StoryManager;

const auto registered = engine::Reflect<ContinueMenu>("ContinueMenu")
                            .Field("AdsManager", &ContinueMenu::AdsManager)
                            .Field("storePageUrl", &ContinueMenu::storePageUrl)
                            .Method("RateUs", &ContinueMenu::RateUs)
                            .Method("BackMenu", &ContinueMenu::BackMenu);

}  // namespace

void ContinueMenu::OnStart() {
    // The panel also works without a story object; then there is no save menu to hide.
    if (StoryManager::instanceRef)
        StoryManager::instanceRef->MenuEnable(false);
    AdsManager->RequestInterstitial();
}

void ContinueMenu::RateUs() {
    GetServices().GetDevice().OpenURL(storePageUrl);
}

void ContinueMenu::BackMenu() {
    AdsManager->ShowInterstitial();
    GetServices().GetScenes().LoadScene("Menu");
}
