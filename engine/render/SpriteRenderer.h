#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite at its object's place, tinted by color; higher sortingOrder draws later (on top).
class SpriteRenderer : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    int sortingOrder = 0;
};

}  // namespace engine
