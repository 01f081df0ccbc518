/*
 * Keeps each seasonal controller's object alive across scene loads and lets the first one to load
 * claim the shared singleton, until the menu empties it on leaving.
 */
#include "game/menu/SeasonController.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"

engine::Ref<SeasonController> SeasonController::singleton;

namespace {

const auto registered =
    engine::Reflect<SeasonController>("SeasonController").Field("GirlHead", &SeasonController::GirlHead);

}  // namespace

void SeasonController::OnLoad() {
    GetServices().GetScenes().KeepAlive(Owner());
    if (!singleton)
        singleton = this;
}
