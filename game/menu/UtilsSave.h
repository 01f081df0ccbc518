#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The way out of a story scene: stops the toolkit's music and ambience and loads another scene.
class UtilsSave : public engine::Behaviour {
  public:
    /// The scene that BackScene loads.
    std::string back_scene;

    /// Stops the music, hides this object's canvas and loads back_scene.
    void BackScene();
    /// Stops the toolkit's ambience and music; nothing when the scene has no toolkit manager.
    void StopSceneMusic();
};
