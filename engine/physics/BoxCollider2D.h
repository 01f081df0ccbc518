#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    /// Width and height in the object's local units.
    Vec2 size{1, 1};

  private:
    ColliderShape LocalShape() const override;
};

}  // namespace engine
