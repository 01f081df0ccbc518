/*
 * Joins a piece's components and forwards its drag events. OnLoad looks up the components beside
 * it and the drag system above it; from then on each pointer event goes to that system with the
 * piece and the pointer position, so no drag state is kept here. The two renderers are not looked
 * up, so they must be set before a sprite or a sorting order is.
 */
#include "game/puzzle/core/Puzzle.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/DragAndDropSystem.h"
#include "game/puzzle/core/PuzzleAnimator.h"

namespace {

const auto registered = engine::Reflect<Puzzle>("Puzzle")
                            .Field("Index", &Puzzle::Index)
                            .Field("Rotation", &Puzzle::Rotation)
                            .Field("Shadow", &Puzzle::Shadow)
                            .Field("spriteRenderer", &Puzzle::spriteRenderer)
                            .Field("Animator", &Puzzle::Animator)
                            .Field("Body", &Puzzle::Body)
                            .Field("Collider", &Puzzle::Collider)
                            .Field("system", &Puzzle::system);

}  // namespace

std::shared_ptr<engine::Sprite> Puzzle::Sprite() const {
    return spriteRenderer->sprite;
}

void Puzzle::SetSprite(std::shared_ptr<engine::Sprite> tile) {
    spriteRenderer->sprite = std::move(tile);
}

void Puzzle::SetSortingOrder(int order) {
    spriteRenderer->sortingOrder = order;
    // Tile and shadow take neighbouring orders: order 6 puts the tile at 6 and the shadow at 5.
    Shadow->sortingOrder = order - 1;
}

void Puzzle::OnLoad() {
    Animator = GetComponent<PuzzleAnimator>();
    Body = GetComponent<engine::Rigidbody2D>();
    Collider = GetComponent<engine::Collider2D>();
    // The drag handlers use this directly, so a piece needs a DragAndDropSystem up its hierarchy.
    system = Owner().GetComponentInParent<DragAndDropSystem>();
}

// A locked piece keeps its collider off, but a disabled component must not act on a drag either.
void Puzzle::OnBeginDrag(const engine::PointerEvent& e) {
    if (IsActiveAndEnabled())
        system->OnBeginDrag(*this, e.position);
}

void Puzzle::OnDrag(const engine::PointerEvent& e) {
    if (IsActiveAndEnabled())
        system->OnDrag(*this, e.position);
}

void Puzzle::OnEndDrag(const engine::PointerEvent& e) {
    if (IsActiveAndEnabled())
        system->OnDrop(*this, e.position);
}
