/*
 * Registers the overlapped-slot list for reflection, with its elements as the one field.
 */
#include "game/puzzle/core/SlotList.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/ScriptableListCodec.h"
#include "game/puzzle/core/Slot.h"

namespace {

const auto registered = engine::Reflect<SlotList>("SlotList").Field("List", &SlotList::List);

}  // namespace
