/*
 * Makes scene changes callable from scene data: the static registration exposes Load and LoadIndex
 * by name, and both only queue a replacing load, so the calling object outlives the call.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"

namespace engine {

void SceneLoader::Load(std::string name) {
    GetServices().GetScenes().LoadScene(name);
}

void SceneLoader::LoadIndex(int buildIndex) {
    GetServices().GetScenes().LoadScene(buildIndex);
}

namespace {
const auto registered = Reflect<SceneLoader>("SceneLoader")
                            .Method("Load", &SceneLoader::Load)
                            .Method("LoadIndex", &SceneLoader::LoadIndex);
}

}  // namespace engine
