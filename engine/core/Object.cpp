#include "engine/core/Object.h"

#include <vector>
#include "engine/core/Assert.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a null id never matches
    std::vector<uint32_t> free;
    uint32_t live = 0;
};

// All engine objects live on the main thread, so the table needs no lock.
Table& table() {
    static Table t;
    return t;
}

}  // namespace

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    Slot& slot = t.slots[index];
    slot.object = this;
    slot.generation += 1;
    id_ = {index, slot.generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& slot = t.slots[id_.index];
    VELBRIN_ASSERT(slot.object == this);
    slot.object = nullptr;
    t.free.push_back(id_.index);
    --t.live;
}

Object* Object::Lookup(ObjectId id) {
    Table& t = table();
    if (id.index >= t.slots.size())
        return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t Object::LiveCount() {
    return table().live;
}

}  // namespace engine
