/*
 * Moves and fades one sprite to mark a slot during a drag. OnDrag remembers the held piece, and
 * OnUpdate repeats the same check until OnDrop lets the piece go. lastSlot decides what happens:
 * while it is empty the next slot brings a fade-in, while it is set another slot brings a jump and
 * the loss of all overlaps a fade-out. OnStart has to run before the first drag, as it sets the
 * sprite and the move callback.
 */
#include "game/puzzle/core/ClosestSlotHighlighter.h"

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/DragHelper.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/view/AnimationHelper.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<ClosestSlotHighlighter>("ClosestSlotHighlighter")
                            .Field("overlappedSlots", &ClosestSlotHighlighter::overlappedSlots)
                            .Field("interpolator", &ClosestSlotHighlighter::interpolator)
                            .Field("alpha", &ClosestSlotHighlighter::alpha)
                            .Field("animDuration", &ClosestSlotHighlighter::animDuration)
                            .Field("curve", &ClosestSlotHighlighter::curve)
                            .Field("sprite", &ClosestSlotHighlighter::sprite)
                            .Field("lastSlot", &ClosestSlotHighlighter::lastSlot)
                            .Field("move", &ClosestSlotHighlighter::move);

}  // namespace

void ClosestSlotHighlighter::OnStart() {
    sprite = GetComponent<engine::SpriteRenderer>();
    move = engine::Delegate<void(engine::Vec3)>::Bind<&ClosestSlotHighlighter::SetPosition>(this);
}

void ClosestSlotHighlighter::OnDrag(Puzzle& puzzle) {
    held_ = &puzzle;
    Follow(puzzle);
}

void ClosestSlotHighlighter::OnUpdate() {
    // A drag move reaches the piece at the next physics step, after this drag call read the overlaps.
    if (Puzzle* p = held_.Get())
        Follow(*p);
}

void ClosestSlotHighlighter::Follow(Puzzle& puzzle) {
    if (overlappedSlots->Count() > 0) {
        Slot& slot = DragHelper::GetClosestSlot(puzzle, *overlappedSlots);
        // MoveTo compares the slot with the previous lastSlot, so it runs before lastSlot changes;
        // in the other order the mark would neither fade in nor move.
        MoveTo(slot);
        lastSlot = &slot;
    } else if (lastSlot) {
        FadeTo(0);
        // Emptying lastSlot starts the fade-out once, not again on each frame without a slot.
        lastSlot.Reset();
    }
}

void ClosestSlotHighlighter::OnDrop(Puzzle&) {
    held_.Reset();
    FadeTo(0);
    lastSlot.Reset();
}

void ClosestSlotHighlighter::MoveTo(Slot& slot) {
    engine::Vec3 p = slot.GetTransform().Position();
    if (!lastSlot) {
        FadeTo(alpha);
        SetPosition(p);
    } else if (lastSlot.Get() != &slot) {
        // A glide would trail a quick drag by its length: the mark goes to the slot in the piece's frame.
        move(p);
    }
}

void ClosestSlotHighlighter::FadeTo(float target) {
    // Starts from the alpha shown now, so that a change of direction does not jump: a fade-out
    // begun when a fade-in has reached 0.1 runs from 0.1 to 0.
    float current = sprite->color.a;
    if (current != target)
        AnimationHelper::SpriteFade(*interpolator, *sprite, current, target, animDuration, curve);
}

void ClosestSlotHighlighter::SetPosition(engine::Vec3 position) {
    GetTransform().SetPosition(position);
}
