#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class Cosmetics;

/// Puts one hairstyle of the scene's collection on a character, and steps back through the hairstyles.
class CharacterCosmetic : public engine::Behaviour {
  public:
    /// 0: the character's own hair; k >= 1: the k-th hairstyle of the collection.
    int32_t CosmeticID = 0;
    engine::Ref<::Cosmetics> Cosmetics;
    /// The character's own hair.
    engine::Ref<engine::SceneObject> PrimaryHair;
    /// The head that carries an added hairstyle.
    engine::Ref<engine::SceneObject> HeadBase;
    /// The added hairstyle, while one is worn.
    engine::Ref<engine::SceneObject> HairNew;
    /// Local position of an added hairstyle under HeadBase.
    engine::Vec3 Vector{137, 0.1f, 0.4f};
    /// The hairstyle that the next step back puts on; -1 once the own hair has been put on again.
    int32_t currentpos = 0;

    void OnStart() override;
    /// Mode 0 steps back to the previous hairstyle; any other mode changes nothing.
    void MoveCosmetic(int32_t mode);

  private:
    void PutOn(int32_t k);
};
