/*
 * Keeps one story object for the whole run and switches the save menu's canvas through it. The
 * first to load claims instanceRef and survives scene loads. FindMenu then fills in its two
 * references at start, and MenuEnable takes effect once both are there.
 */
#include "game/menu/StoryManager.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"

namespace Velbrin::Game::utils {

engine::Ref<StoryManager> StoryManager::instanceRef;

namespace {

const auto registered = engine::Reflect<StoryManager>("StoryManager")
                            .Field("MenuSave", &StoryManager::MenuSave)
                            .Field("gameManager", &StoryManager::gameManager)
                            .Method("FindMenu", &StoryManager::FindMenu)
                            .Method("MenuEnable", &StoryManager::MenuEnable);

}  // namespace

void StoryManager::OnLoad() {
    if (!instanceRef) {
        instanceRef = this;
        GetServices().GetScenes().KeepAlive(Owner());
        return;
    }
    // The comparison spares the kept object itself, should its OnLoad run again.
    if (instanceRef.Get() != this)
        engine::Destroy(Owner());
}

void StoryManager::FindMenu() {
    engine::SceneManager& scenes = GetServices().GetScenes();
    // A reference that still holds an object is left as it is, so one set in the scene wins over
    // the search by name.
    if (!MenuSave)
        if (engine::SceneObject* found = scenes.Find(kSaveMenuName))
            MenuSave = found;
    if (!gameManager)
        if (engine::SceneObject* found = scenes.Find(kManagerName))
            gameManager = found;
}

void StoryManager::MenuEnable(bool action) {
    if (!gameManager || !MenuSave)
        return;
    if (auto* canvas = MenuSave->GetComponent<engine::Canvas>())
        canvas->SetEnabled(action);
}

}  // namespace Velbrin::Game::utils
