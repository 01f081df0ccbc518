/*
 * Numbers the slots below its object and points each one back at this system, which is what lets
 * their trigger callbacks reach the shared overlap list.
 */
#include "game/puzzle/core/SlotSystem.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/Slot.h"

namespace {

const auto registered = engine::Reflect<SlotSystem>("SlotSystem")
                            .Field("slots", &SlotSystem::slots)
                            .Field("overlappedSlots", &SlotSystem::overlappedSlots);

}  // namespace

void SlotSystem::InitializeSlots() {
    std::vector<Slot*> found = Owner().GetComponentsInChildren<Slot>();
    slots.assign(found.begin(), found.end());
    for (size_t i = 0; i < found.size(); ++i) {
        // The number is the place in the search result, so the third slot found gets 2; reordering
        // the children changes which piece belongs where.
        found[i]->Index = static_cast<int>(i);
        found[i]->SlotSystem = this;
    }
}

void SlotSystem::OnDestroy() {
    if (overlappedSlots)
        overlappedSlots->Clear();
}

void SlotSystem::OnSlotOverlapEnter(Slot& slot) {
    overlappedSlots->Add(&slot);
}

void SlotSystem::OnSlotOverlapExit(Slot& slot) {
    overlappedSlots->Remove(&slot);
}
