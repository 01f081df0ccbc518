#pragma once

#include <cstdint>

namespace engine {

/// Weak identity of an engine object: a slot index and the slot's generation when the object was made.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    friend bool operator==(ObjectId, ObjectId) = default;
    bool IsNull() const { return generation == 0; }
};

class Object;

/// One entry of the table of live objects.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

/// Base of everything that weak references can point at (scene objects, components, assets).
class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

    /// The live object with this identity, or null once it has been destroyed.
    static Object* Lookup(ObjectId id) {
        if (id.index >= slotCount_)
            return nullptr;
        const ObjectSlot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static uint32_t LiveCount();

  private:
    // The table's slots, where Lookup reads them without a call: a delegate looks its target up at every
    // call, and weak references at every read.
    static ObjectSlot* slots_;
    static uint32_t slotCount_;

    ObjectId id_;
};

}  // namespace engine
