#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/SlotList.h"

class Slot;

/// Numbers the slots below its object when loaded and keeps the overlapped-slot list.
class SlotSystem : public engine::Behaviour {
  public:
    /// The slots found at load, in hierarchy order.
    std::vector<engine::Ref<Slot>> slots;
    /// Shared with the drag-and-drop system and the highlight.
    std::shared_ptr<SlotList> overlappedSlots;

    void OnLoad() override { InitializeSlots(); }
    /// Leaves an empty list for the next board: the asset outlives the scene.
    void OnDestroy() override;

    void InitializeSlots();
    /// Appends slot, duplicates too.
    void OnSlotOverlapEnter(Slot& slot);
    /// Removes the first occurrence of slot, if any.
    void OnSlotOverlapExit(Slot& slot);
};
