#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Settings;
class Sprite;
}  // namespace engine

/// Dresses a figure drawn in one picture in the hairstyle that the player picked in the menu: the hair layer
/// (the renderer's third material, the one that the hair colour tints) shows that hairstyle's picture.
class StoredHairstyle : public engine::Behaviour {
  public:
    /// The hairstyle picked in the menu, numbered as the menu's hairstyles are: 0 the character's own hair.
    static constexpr const char* kStyleKey = "HairStyle";

    /// The object whose renderer draws the figure.
    engine::Ref<engine::SceneObject> Hair;
    /// The hair picture of each of the menu's hairstyles, the first hairstyle first.
    std::vector<std::shared_ptr<engine::Sprite>> styles;

    /// 0 when nothing or a negative number is stored.
    static int Stored(engine::Settings& settings);

    void OnStart() override;
};
