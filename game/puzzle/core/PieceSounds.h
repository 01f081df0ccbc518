#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PuzzleSounds;

/// On a piece: a tap that turns it (a click that ends no drag) sounds the board's turn.
class PieceSounds : public engine::Behaviour {
  public:
    /// The board's sounds, on the piece's nearest ancestor that has them; found at load.
    engine::Ref<PuzzleSounds> sounds;

    void OnLoad() override;
    void OnPointerClick(const engine::PointerEvent& e) override;
};
