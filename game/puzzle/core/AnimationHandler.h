#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"
#include "game/puzzle/core/IDropListener.h"
#include "game/puzzle/core/IMatchFailureListener.h"
#include "game/puzzle/core/IMatchSuccessListener.h"
#include "game/puzzle/core/SlotList.h"

class PuzzlePositionRandomizer;

/// A right drop snaps the piece into its slot and locks it; a wrong one sends it to a new random place,
/// elsewhere than where it was picked up. A piece let go beside every slot stays where it was let go, unless
/// it lies on another piece or off the scatter area: then it glides to the nearest free place there.
class AnimationHandler : public engine::Behaviour,
                         public IBeginDragListener,
                         public IDropListener,
                         public IMatchSuccessListener,
                         public IMatchFailureListener {
  public:
    /// Seconds of the glide into the slot.
    float snapToGridDuration = 0.25f;
    /// Seconds of the glide back into the scatter area.
    float returnDuration = 0.5f;
    engine::Ref<PuzzlePositionRandomizer> randomizer;
    /// Where set, tells a drop beside every slot from one on the board.
    std::shared_ptr<SlotList> overlappedSlots;

    using engine::Behaviour::OnBeginDrag;
    void OnBeginDrag(Puzzle& puzzle) override;
    void OnDrop(Puzzle& puzzle) override;
    void OnSuccess(Puzzle& puzzle, Slot& slot) override;
    void OnFailure(Puzzle& puzzle, Slot& slot) override;

  private:
    engine::Vec3 pickedUpAt_;
};
