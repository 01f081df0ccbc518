#pragma once

#include "engine/core/Ref.h"
#include "game/puzzle/core/ScriptableList.h"

class Slot;

/// The slots that bodies overlap right now, one entry per overlap, in the order the overlaps began.
class SlotList : public ScriptableList<engine::Ref<Slot>> {};
