/*
 * Searches the list once, with the first entry as the best so far, which is why the list must not
 * be empty. Squared distances rank slots like plain ones without a square root; z counts too.
 */
#include "game/puzzle/core/DragHelper.h"

#include "engine/core/Assert.h"

#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/core/SlotList.h"

Slot& DragHelper::GetClosestSlot(const Puzzle& puzzle, const SlotList& overlappedSlots) {
    VELBRIN_ASSERT(overlappedSlots.Count() > 0);
    engine::Vec3 p = puzzle.GetTransform().Position();
    Slot* best = overlappedSlots[0].Get();
    float bestD = (best->GetTransform().Position() - p).SqrMagnitude();
    for (int i = 1; i < overlappedSlots.Count(); ++i) {
        Slot* candidate = overlappedSlots[i].Get();
        float d = (candidate->GetTransform().Position() - p).SqrMagnitude();
        // Strictly less: of the squared distances 4, 1, 1 the second entry wins.
        if (d < bestD) {
            best = candidate;
            bestD = d;
        }
    }
    return *best;
}
