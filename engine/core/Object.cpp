#include "engine/core/Object.h"

#include <vector>
#include "engine/core/Assert.h"

namespace engine {
namespace {

struct Table {
    std::vector<ObjectSlot> slots{ObjectSlot{}};  // slot 0 stays empty so a null id never matches
    std::vector<uint32_t> free;
    uint32_t live = 0;
};

// All engine objects live on the main thread, so the table needs no lock.
Table& table() {
    static Table t;
    return t;
}

}  // namespace

ObjectSlot* Object::slots_ = nullptr;
uint32_t Object::slotCount_ = 0;

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        slots_ = t.slots.data();
        slotCount_ = static_cast<uint32_t>(t.slots.size());
    }
    ObjectSlot& slot = t.slots[index];
    slot.object = this;
    slot.generation += 1;
    id_ = {index, slot.generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    ObjectSlot& slot = t.slots[id_.index];
    VELBRIN_ASSERT(slot.object == this);
    slot.object = nullptr;
    t.free.push_back(id_.index);
    --t.live;
}

uint32_t Object::LiveCount() {
    return table().live;
}

}  // namespace engine
