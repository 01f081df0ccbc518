#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// The scene's collection of hairstyles that characters can wear: the children of its child "Hairs".
class Cosmetics : public engine::Behaviour {
  public:
    /// "--Girl --": the hairstyle templates, filled from the child "Hairs" when loaded.
    std::vector<engine::Ref<engine::SceneObject>> HairsNPC;
    /// "--Boys --": set in the scene; nothing reads it.
    std::vector<engine::Ref<engine::SceneObject>> HairsNPCBoys;

    void OnLoad() override;

    /// The number of children of the child named CollectioName; 0 without one.
    int GetArraySize(const std::string& CollectioName);
    /// The children of the child named CollectioName, in child order.
    std::vector<engine::Ref<engine::SceneObject>> FillArray(const std::string& CollectioName) const;
};
