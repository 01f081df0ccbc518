/*
 * Passes the start and end of each trigger overlap on to the slot system; a slot that has no
 * system ignores both.
 */
#include "game/puzzle/core/Slot.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/SlotSystem.h"

namespace {

const auto registered =
    engine::Reflect<Slot>("Slot").Field("Index", &Slot::Index).Field("SlotSystem", &Slot::SlotSystem);

}  // namespace

void Slot::OnTriggerEnter2D(engine::Collider2D&) {
    if (SlotSystem)
        SlotSystem->OnSlotOverlapEnter(*this);
}

void Slot::OnTriggerExit2D(engine::Collider2D&) {
    if (SlotSystem)
        SlotSystem->OnSlotOverlapExit(*this);
}
