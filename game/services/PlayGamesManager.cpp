#include "game/services/PlayGamesManager.h"

#include "engine/device/Device.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/social/Social.h"
#include "sdk/games/PlayGamesPlatform.h"

std::atomic<bool> PlayGamesManager::isLogged{false};

namespace {

const auto registered = engine::Reflect<PlayGamesManager>("PlayGamesManager")
                            .Field("isGooglePlay", &PlayGamesManager::isGooglePlay)
                            .Method("Login", &PlayGamesManager::Login)
                            .Method("ShowAchievements", &PlayGamesManager::ShowAchievements);

}  // namespace

void PlayGamesManager::OnStart() {
    // A build for another store carries no game service, whatever the scene says.
    if (GetServices().GetDevice().Store() != "google")
        isGooglePlay = false;
    if (!isGooglePlay) {
        isLogged = false;
        return;
    }
    // The service's toast and list speak the game's language; before one is chosen the game follows the
    // device, and so does the service.
    games::PlayGamesPlatform::Instance().SetLanguage(GetServices().GetSettings().GetString("lang", ""));
    if (isLogged)
        return;
    games::PlayGamesPlatform::Activate(GetServices());
    Login();
}

void PlayGamesManager::Login() {
    GetServices().GetSocial().Active().AuthenticateLocalUser([](bool) { isLogged = true; });
}

void PlayGamesManager::ShowAchievements() {
    if (isLogged)
        GetServices().GetSocial().Active().ShowAchievementsUI();
    else
        Login();
}
