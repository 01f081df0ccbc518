#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
}  // namespace engine

class DragAndDropSystem;
class PuzzleAnimator;

/// A picture tile that the player drags onto the board and turns by tapping.
class Puzzle : public engine::Behaviour {
  public:
    /// 0-based; matches the slot with the same number.
    int Index = 0;
    /// Clockwise quarter turns away from upright, 0..3; the angle about the view axis is -90 * Rotation.
    int Rotation = 0;
    engine::Ref<engine::SpriteRenderer> Shadow;
    /// Shows the tile.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<PuzzleAnimator> Animator;
    engine::Ref<engine::Rigidbody2D> Body;
    /// The piece takes part in input and overlaps exactly while this is enabled.
    engine::Ref<engine::Collider2D> Collider;
    engine::Ref<DragAndDropSystem> system;

    std::shared_ptr<engine::Sprite> Sprite() const;
    void SetSprite(std::shared_ptr<engine::Sprite> tile);
    /// The tile draws at order, its shadow just below it.
    void SetSortingOrder(int order);

    void OnLoad() override;

    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
};
