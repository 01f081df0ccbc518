#include "engine/scene/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void SceneLoader::Load(std::string name) {
    Engine::Get().GetScenes().LoadScene(name);
}

void SceneLoader::LoadIndex(int buildIndex) {
    Engine::Get().GetScenes().LoadScene(buildIndex);
}

namespace {
const auto registered = Reflect<SceneLoader>("SceneLoader")
                            .Method("Load", &SceneLoader::Load)
                            .Method("LoadIndex", &SceneLoader::LoadIndex);
}

}  // namespace engine
