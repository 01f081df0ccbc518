/*
 * Carries one piece through a drag: the begin call fixes its offset from the pointer, each move
 * turns the pointer into a target for the body, and the drop settles the piece and judges it. The
 * body reaches a target only at the next physics step, so draggedTo_ remembers it until then. Drop
 * listeners are told before the success or failure listeners.
 */
#include "game/puzzle/core/DragAndDropSystem.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/DragHelper.h"
#include "game/puzzle/core/ListenerArrayCodec.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"

namespace {

const auto registered = engine::Reflect<DragAndDropSystem>("DragAndDropSystem")
                            .Field("camera", &DragAndDropSystem::camera)
                            .Field("overlappedSlots", &DragAndDropSystem::overlappedSlots)
                            .Field("beginDragListeners", &DragAndDropSystem::beginDragListeners)
                            .Field("dragListeners", &DragAndDropSystem::dragListeners)
                            .Field("dropListeners", &DragAndDropSystem::dropListeners)
                            .Field("successListeners", &DragAndDropSystem::successListeners)
                            .Field("failureListeners", &DragAndDropSystem::failureListeners)
                            .Field("dragDelta", &DragAndDropSystem::dragDelta);

}  // namespace

// The lists are filled only here, so a listener added to the object later is not told.
void DragAndDropSystem::OnLoad() {
    beginDragListeners.Gather(Owner());
    dragListeners.Gather(Owner());
    dropListeners.Gather(Owner());
    successListeners.Gather(Owner());
    failureListeners.Gather(Owner());
}

void DragAndDropSystem::OnFixedUpdate() {
    // Once the step is due, the drop leaves the piece where physics has put it instead of placing
    // it itself.
    draggedTo_.reset();
}

engine::Vec2 DragAndDropSystem::WorldPoint(engine::Vec2 screen) const {
    engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

void DragAndDropSystem::OnBeginDrag(Puzzle& puzzle, engine::Vec2 dragPosition) {
    // Keeps the piece from jumping under the pointer. With the body at (2, 1) and the pointer at
    // (1.5, 1) the offset is (0.5, 0), so a pointer at (3, 1) sends the body to (3.5, 1).
    dragDelta = puzzle.Body->Position() - WorldPoint(dragPosition);
    draggedTo_.reset();
    beginDragListeners.ForEach([&](IBeginDragListener& l) { l.OnBeginDrag(puzzle); });
}

void DragAndDropSystem::OnDrag(Puzzle& puzzle, engine::Vec2 dragPosition) {
    draggedTo_ = WorldPoint(dragPosition) + dragDelta;
    puzzle.Body->MovePosition(*draggedTo_);
    dragListeners.ForEach([&](IDragListener& l) { l.OnDrag(puzzle); });
}

void DragAndDropSystem::OnDrop(Puzzle& puzzle, engine::Vec2) {
    // The piece lies where it was let go before anything judges it or glides it from there; else a glide
    // would start from where the last physics step left it, a jump back along the drag.
    if (draggedTo_) {
        engine::Transform& t = puzzle.GetTransform();
        // Only x and y come from the drag; z keeps its value.
        t.SetPosition({draggedTo_->x, draggedTo_->y, t.Position().z});
        draggedTo_.reset();
    }
    dropListeners.ForEach([&](IDropListener& l) { l.OnDrop(puzzle); });
    // Dropped away from every slot, the piece is neither right nor wrong: it stays where it lies
    // and no match listener is called.
    if (overlappedSlots->Count() == 0)
        return;
    Slot& slot = DragHelper::GetClosestSlot(puzzle, *overlappedSlots);
    if (Matches(puzzle, slot))
        successListeners.ForEach([&](IMatchSuccessListener& l) { l.OnSuccess(puzzle, slot); });
    else
        failureListeners.ForEach([&](IMatchFailureListener& l) { l.OnFailure(puzzle, slot); });
}

bool DragAndDropSystem::Matches(const Puzzle& puzzle, const Slot& slot) {
    // A piece over its own slot but still turned is a failure, the same as one over a wrong slot.
    return puzzle.Rotation == 0 && puzzle.Index == slot.Index;
}
