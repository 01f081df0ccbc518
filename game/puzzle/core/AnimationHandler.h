#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IMatchFailureListener.h"
#include "game/puzzle/core/IMatchSuccessListener.h"

class PuzzlePositionRandomizer;

/// A right drop snaps the piece into its slot and locks it; a wrong one sends it to a new random place.
class AnimationHandler : public engine::Behaviour,
                         public IMatchSuccessListener,
                         public IMatchFailureListener {
  public:
    /// Seconds of the glide into the slot.
    float snapToGridDuration = 0.25f;
    /// Seconds of the glide back into the scatter area.
    float returnDuration = 0.5f;
    engine::Ref<PuzzlePositionRandomizer> randomizer;

    void OnSuccess(Puzzle& puzzle, Slot& slot) override;
    void OnFailure(Puzzle& puzzle, Slot& slot) override;
};
