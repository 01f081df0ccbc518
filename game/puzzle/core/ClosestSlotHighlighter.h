#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IDragListener.h"
#include "game/puzzle/core/IDropListener.h"
#include "game/puzzle/core/SlotList.h"

class Interpolator;
class Slot;

/// Marks the overlapped slot nearest to the dragged piece: fades in at the first, moves from slot to slot in
/// the frame in which the piece does and fades out on release or when no slot is overlapped. While a piece is
/// held it follows the piece also between pointer moves, so that it marks the slot under the piece as the
/// player sees it once the physics has moved the piece, not the one it left.
class ClosestSlotHighlighter : public engine::Behaviour, public IDragListener, public IDropListener {
  public:
    std::shared_ptr<SlotList> overlappedSlots;
    engine::Ref<::Interpolator> interpolator;
    /// Alpha of the visible highlight, 0..1.
    float alpha = 0.25f;
    /// Seconds of the fades.
    float animDuration = 0.15f;
    engine::AnimationCurve curve;
    engine::Ref<engine::SpriteRenderer> sprite;
    /// None while hidden.
    engine::Ref<Slot> lastSlot;
    /// Sets the highlight's position.
    engine::Delegate<void(engine::Vec3)> move;

    void OnStart() override;
    using engine::Behaviour::OnDrag;
    void OnDrag(Puzzle& puzzle) override;
    void OnDrop(Puzzle& puzzle) override;
    void OnUpdate() override;

  private:
    engine::Ref<Puzzle> held_;

    void Follow(Puzzle& puzzle);
    void MoveTo(Slot& slot);
    void FadeTo(float target);
    void SetPosition(engine::Vec3 position);
};
