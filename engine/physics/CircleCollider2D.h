#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle; a scale that differs between x and y scales it by the larger of the two.
class CircleCollider2D : public Collider2D {
  public:
    /// In the object's local units.
    float radius = 0.5f;

  private:
    ColliderShape LocalShape() const override;
};

}  // namespace engine
