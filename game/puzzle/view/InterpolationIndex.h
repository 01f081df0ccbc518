#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// A number per interpolation identity: open addressing over a table that only grows, so that once warm
/// neither a lookup nor an insert allocates.
class InterpolationIndex {
  public:
    using Identity = std::pair<const void*, const void*>;
    static constexpr size_t kNone = SIZE_MAX;

    size_t Find(Identity id) const {
        if (slots_.empty())
            return kNone;
        for (size_t s = Start(id);; s = (s + 1) & Mask()) {
            if (!slots_[s].used)
                return kNone;
            if (slots_[s].id == id)
                return slots_[s].index;
        }
    }

    void Set(Identity id, size_t index) {
        if ((used_ + 1) * 2 > slots_.size())
            Grow();
        size_t s = Start(id);
        while (slots_[s].used && slots_[s].id != id)
            s = (s + 1) & Mask();
        if (!slots_[s].used)
            ++used_;
        slots_[s] = {id, index, true};
    }

    /// The identity stays in the table, pointing nowhere, until it is set again or the table is cleared.
    void Remove(Identity id) {
        if (Find(id) != kNone)
            Set(id, kNone);
    }

    void Clear() {
        for (Slot& slot : slots_)
            slot.used = false;
        used_ = 0;
    }

  private:
    struct Slot {
        Identity id{};
        size_t index = kNone;
        bool used = false;
    };

    size_t Mask() const { return slots_.size() - 1; }
    size_t Start(Identity id) const {
        size_t h =
            std::hash<const void*>()(id.first) * 0x9E3779B97F4A7C15ull ^ std::hash<const void*>()(id.second);
        return (h ^ (h >> 29)) & Mask();
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(16, std::bit_ceil(old.size() * 2)), Slot{});
        used_ = 0;
        for (const Slot& slot : old)
            if (slot.used && slot.index != kNone)
                Set(slot.id, slot.index);
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
};
