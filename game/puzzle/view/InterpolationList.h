#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "game/puzzle/view/InterpolationData.h"

/// The running interpolations of a handler, in order. An entry leaves by leaving a hole in its slot, so that
/// a pass removes each finished entry at once and the entries after it keep their slots; the holes are
/// closed in one sweep once they are many. Reading by position skips the holes.
template <class T>
class InterpolationList {
    struct Slot {
        InterpolationData<T> data;
        bool running = true;
    };

  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = InterpolationData<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const { return at_->data; }
        pointer operator->() const { return &at_->data; }
        const_iterator& operator++() {
            at_ = NextRunning(at_ + 1, end_);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

      private:
        friend class InterpolationList;
        const_iterator(const Slot* at, const Slot* end) : at_(NextRunning(at, end)), end_(end) {}
        const Slot* at_ = nullptr;
        const Slot* end_ = nullptr;
    };

    explicit InterpolationList(size_t room) { slots_.reserve(room); }

    size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const {
        const Slot* last = slots_.data() + slots_.size();
        return {last, last};
    }
    /// The entry at position, counting running entries only.
    const InterpolationData<T>& operator[](size_t position) const {
        if (holes_ == 0)
            return slots_[position].data;
        return *std::next(begin(), static_cast<std::ptrdiff_t>(position));
    }

    /// Slots, holes included: a slot keeps its entry until the holes are closed.
    size_t Slots() const { return slots_.size(); }
    bool Running(size_t slot) const { return slots_[slot].running; }
    InterpolationData<T>& At(size_t slot) { return slots_[slot].data; }

    /// The new entry's slot.
    size_t Append(const InterpolationData<T>& data) {
        slots_.push_back({data});
        return slots_.size() - 1;
    }

    /// Drops the entry's callbacks and curve now; its slot stays a hole until the holes are closed.
    void Remove(size_t slot) {
        InterpolationData<T>& data = slots_[slot].data;
        data.Action = {};
        data.OnEnded = {};
        data.Curve = {};
        slots_[slot].running = false;
        ++holes_;
    }

    /// Closes the holes once they are more than a quarter of the running entries, keeping the order: each
    /// entry moves a few times over its life however many leave. True when entries moved to other slots.
    bool CloseHoles() {
        if (holes_ == 0 || holes_ * 4 < size())
            return false;
        size_t kept = 0;
        for (Slot& slot : slots_) {
            if (!slot.running)
                continue;
            if (&slot != &slots_[kept])
                slots_[kept] = std::move(slot);
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        holes_ = 0;
        return true;
    }

  private:
    static const Slot* NextRunning(const Slot* at, const Slot* end) {
        while (at != end && !at->running)
            ++at;
        return at;
    }

    std::vector<Slot> slots_;
    size_t holes_ = 0;
};
