#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

/// Draws a sprite at its object's place, tinted by color; higher sortingOrder draws later (on top).
class SpriteRenderer : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Sprite> sprite;
    Color color;
    int sortingOrder = 0;
    /// Mirrored around the pivot.
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units before the object's scale; used when drawMode is Sliced.
    Vec2 size{1, 1};
    /// Drops a shadow when the main light and the quality level draw shadows; off for details painted onto
    /// another sprite (eyes on a face), which would otherwise shade their own backdrop.
    bool castShadows = true;

    /// World units before the object's scale: the sprite's size, or size when sliced.
    Vec2 DrawSize() const;
    /// The world-space box around the drawn picture; empty at the object's position without a sprite.
    Rect Bounds() const;
};

}  // namespace engine
