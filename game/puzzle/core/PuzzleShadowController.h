#pragma once

#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"
#include "game/puzzle/core/IDropListener.h"

/// Lifts a piece's shadow while it is dragged.
class PuzzleShadowController : public engine::Behaviour, public IBeginDragListener, public IDropListener {
  public:
    /// Fades the shadow from alpha 0 to 1.
    using engine::Behaviour::OnBeginDrag;
    void OnBeginDrag(Puzzle& puzzle) override;
    /// Fades the shadow from alpha 1 to 0.
    void OnDrop(Puzzle& puzzle) override;
};
