/*
 * Leaves a scene by silencing it, hiding its canvas and then loading back_scene; BackScene and
 * StopSceneMusic are registered by name, and the latter also works alone.
 */
#include "game/menu/UtilsSave.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "toolkit/MusicManager.h"

namespace {

const auto registered = engine::Reflect<UtilsSave>("UtilsSave")
                            .Field("back_scene", &UtilsSave::back_scene)
                            .Method("BackScene", &UtilsSave::BackScene)
                            .Method("StopSceneMusic", &UtilsSave::StopSceneMusic);

}  // namespace

void UtilsSave::BackScene() {
    StopSceneMusic();
    // An object without a canvas skips the hiding and still loads the next scene.
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetEnabled(false);
    GetServices().GetScenes().LoadScene(back_scene);
}

void UtilsSave::StopSceneMusic() {
    if (toolkit::MusicManager* music = toolkit::MusicManager::Get(GetServices())) {
        music->StopAmbientSound();
        music->StopMusic();
    }
}
