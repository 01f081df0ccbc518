#pragma once

#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"

/// Draws the most recently touched piece on top of all others.
class PuzzleOrderController : public engine::Behaviour, public IBeginDragListener {
  public:
    /// Drawing order of the piece on top; only grows.
    int TopOrder = 0;

    /// Raises TopOrder by 2 so that the piece's shadow also lies above every other piece.
    void MoveToTop(Puzzle& puzzle);
    using engine::Behaviour::OnBeginDrag;
    void OnBeginDrag(Puzzle& puzzle) override { MoveToTop(puzzle); }
};
