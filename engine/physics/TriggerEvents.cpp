#include "engine/physics/TriggerEvents.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TriggerEvents::Began(ContactKey contact, Collider2D& a, Collider2D& b) {
    uint64_t id = ++lastId_;
    if (liveOverlaps_ == overlaps_.size())
        overlaps_.emplace_back();
    Overlap& o = overlaps_[liveOverlaps_++];
    o.id = id;
    o.sides[0] = &a;
    o.sides[1] = &b;
    o.told.clear();
    auto known =
        std::find_if(contacts_.begin(), contacts_.end(), [&](auto& c) { return c.first == contact; });
    if (known != contacts_.end())
        known->second = id;
    else
        contacts_.emplace_back(contact, id);
    stepped_.push_back({id, true});
}

void TriggerEvents::Ended(ContactKey contact, bool duringStep) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](auto& c) { return c.first == contact; });
    if (it == contacts_.end())
        return;
    Call exit{it->second, false};
    *it = contacts_.back();
    contacts_.pop_back();
    if (duringStep)
        stepped_.push_back(exit);
    else
        ended_.push_back(exit);
}

void TriggerEvents::Drop(ContactKey contact) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](auto& c) { return c.first == contact; });
    if (it == contacts_.end())
        return;
    Forget(it->second);
    *it = contacts_.back();
    contacts_.pop_back();
}

TriggerEvents::Overlap* TriggerEvents::Find(uint64_t id) {
    for (size_t i = 0; i < liveOverlaps_; ++i)
        if (overlaps_[i].id == id)
            return &overlaps_[i];
    return nullptr;
}

void TriggerEvents::Forget(uint64_t id) {
    Overlap* o = Find(id);
    if (!o)
        return;
    // The last live one takes its place; the record, with its list's room, waits to be used again.
    std::swap(*o, overlaps_[--liveOverlaps_]);
}

void TriggerEvents::DeliverStepped() {
    size_t begin = delivering_.size();
    delivering_.insert(delivering_.end(), stepped_.begin(), stepped_.end());
    stepped_.clear();
    for (size_t i = begin; i < delivering_.size(); ++i)
        Deliver(delivering_[i]);
    delivering_.resize(begin);
}

void TriggerEvents::DeliverEnded() {
    // A call made here may end further overlaps; they join the queue and run in turn.
    while (endedNext_ < ended_.size())
        Deliver(ended_[endedNext_++]);
    ended_.clear();
    endedNext_ = 0;
}

void TriggerEvents::Deliver(Call call) {
    if (call.enter)
        Enter(call.overlap);
    else
        Exit(call.overlap);
}

void TriggerEvents::Enter(uint64_t id) {
    for (int side = 0; side < 2; ++side)
        if (!EnterSide(id, side))
            return;
}

bool TriggerEvents::EnterSide(uint64_t id, int side) {
    Overlap* overlap = Find(id);
    if (!overlap)
        return false;
    Ref<Collider2D> self = overlap->sides[side], other = overlap->sides[1 - side];
    if (!self)
        return true;
    // Handlers may add or destroy components, so the listeners are fixed first; a handler may also end the
    // overlap, which erases it, so it is looked up again before every call.
    size_t begin = listeners_.size();
    for (auto& c : self->Owner().Components())
        if (Behaviour* b = c->AsBehaviour())
            listeners_.emplace_back(b);
    bool goesOn = true;
    for (size_t i = begin; i < listeners_.size() && goesOn; ++i) {
        overlap = Find(id);
        goesOn = overlap != nullptr;
        Behaviour* b = listeners_[i].Get();
        Collider2D* o = other.Get();
        if (!goesOn || !b || !o || !b->IsLoaded())
            continue;
        overlap->told.emplace_back(b, side);
        b->OnTriggerEnter2D(*o);
    }
    listeners_.resize(begin);
    return goesOn;
}

void TriggerEvents::Exit(uint64_t id) {
    Overlap* overlap = Find(id);
    if (!overlap)
        return;
    // The overlap is over before anyone hears of it; the calls may begin and end others meanwhile.
    Ref<Collider2D> sides[2] = {overlap->sides[0], overlap->sides[1]};
    size_t begin = exiting_.size();
    exiting_.insert(exiting_.end(), overlap->told.begin(), overlap->told.end());
    Forget(id);
    for (size_t i = begin; i < exiting_.size(); ++i) {
        auto [ref, side] = exiting_[i];
        Behaviour* b = ref.Get();
        Collider2D* other = sides[1 - side].Get();
        if (b && other && b->IsLoaded())
            b->OnTriggerExit2D(*other);
    }
    exiting_.resize(begin);
}

}  // namespace engine
