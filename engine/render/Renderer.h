#pragma once

#include <memory>
#include <vector>

#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws its materials at its object's place, one layer per material in list order; higher sortingOrder
/// draws later (on top).
class Renderer : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    /// As the scene sets them: shared with every renderer that names the same asset, until changed here.
    std::vector<std::shared_ptr<Material>> materials;
    int sortingOrder = 0;

    size_t MaterialCount() const { return materials.size(); }
    /// This renderer's own copy of material index, made on first use, so that changing it leaves other
    /// renderers alone. Null when there is no such index.
    Material* GetMaterial(size_t index = 0);
    /// The material as it is now, shared or own; for reading. Null when there is no such index.
    const Material* SharedMaterial(size_t index = 0) const;
    /// World units before the object's scale: the largest texture of the materials.
    Vec2 DrawSize() const;
    /// The world-space box around the drawn textures, centred on the object.
    Rect Bounds() const;

  private:
    /// The copies this renderer made.
    std::vector<std::shared_ptr<Material>> own_;
};

}  // namespace engine
