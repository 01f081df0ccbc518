/*
 * Loads scenes for the buttons at a scene's end: Repet uses the name of the scene active at the
 * call, while Continue uses the scene field, which must hold a name by then.
 */
#include "game/story/RepeterManager.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"

namespace {

const auto registered = engine::Reflect<RepeterManager>("RepeterManager")
                            .Field("scene", &RepeterManager::scene)
                            .Method("Repet", &RepeterManager::Repet)
                            .Method("Continue", &RepeterManager::Continue);

}  // namespace

void RepeterManager::Repet() {
    engine::SceneManager& scenes = GetServices().GetScenes();
    scenes.LoadScene(scenes.ActiveScene()->Name());
}

void RepeterManager::Continue() {
    GetServices().GetScenes().LoadScene(scene);
}
