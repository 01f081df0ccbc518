#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"
#include "game/puzzle/core/IDragListener.h"
#include "game/puzzle/core/IDropListener.h"
#include "game/puzzle/core/IMatchFailureListener.h"
#include "game/puzzle/core/IMatchSuccessListener.h"
#include "game/puzzle/core/ListenerArray.h"
#include "game/puzzle/core/SlotList.h"

class Puzzle;

/// Moves the dragged piece with the pointer, tells the listeners on and below its object about each phase
/// of a drag, and judges every drop against the nearest overlapped slot.
class DragAndDropSystem : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> camera;
    std::shared_ptr<SlotList> overlappedSlots;
    ListenerArray<IBeginDragListener> beginDragListeners;
    ListenerArray<IDragListener> dragListeners;
    ListenerArray<IDropListener> dropListeners;
    ListenerArray<IMatchSuccessListener> successListeners;
    ListenerArray<IMatchFailureListener> failureListeners;
    /// World offset from the pointer to the dragged piece's body, taken when a drag begins.
    engine::Vec2 dragDelta;

    void OnLoad() override;
    /// The step that follows takes the piece where the drag sent it.
    void OnFixedUpdate() override;

    /// dragPosition: the pointer's screen position in pixels.
    using engine::Behaviour::OnBeginDrag;
    using engine::Behaviour::OnDrag;
    void OnBeginDrag(Puzzle& puzzle, engine::Vec2 dragPosition);
    void OnDrag(Puzzle& puzzle, engine::Vec2 dragPosition);
    void OnDrop(Puzzle& puzzle, engine::Vec2 dragPosition);

    /// Upright and numbered like the slot.
    static bool Matches(const Puzzle& puzzle, const Slot& slot);

  private:
    engine::Vec2 WorldPoint(engine::Vec2 screen) const;

    /// Where the drag last sent the piece, until a physics step has taken it there.
    std::optional<engine::Vec2> draggedTo_;
};
