#include "engine/physics/TriggerEvents.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void TriggerEvents::Began(ContactKey contact, Collider2D& a, Collider2D& b) {
    uint64_t id = ++lastId_;
    overlaps_[id] = Overlap{{Ref<Collider2D>(&a), Ref<Collider2D>(&b)}, {}};
    contacts_[contact] = id;
    stepped_.push_back({id, true});
}

void TriggerEvents::Ended(ContactKey contact, bool duringStep) {
    auto it = contacts_.find(contact);
    if (it == contacts_.end())
        return;
    Call exit{it->second, false};
    contacts_.erase(it);
    if (duringStep)
        stepped_.push_back(exit);
    else
        ended_.push_back(exit);
}

void TriggerEvents::Drop(ContactKey contact) {
    auto it = contacts_.find(contact);
    if (it == contacts_.end())
        return;
    overlaps_.erase(it->second);
    contacts_.erase(it);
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
    auto it = overlaps_.find(id);
    if (it == overlaps_.end())
        return false;
    Ref<Collider2D> self = it->second.sides[side], other = it->second.sides[1 - side];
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
        it = overlaps_.find(id);
        goesOn = it != overlaps_.end();
        Behaviour* b = listeners_[i].Get();
        Collider2D* o = other.Get();
        if (!goesOn || !b || !o || !b->IsLoaded())
            continue;
        it->second.told.emplace_back(b, side);
        b->OnTriggerEnter2D(*o);
    }
    listeners_.resize(begin);
    return goesOn;
}

void TriggerEvents::Exit(uint64_t id) {
    auto it = overlaps_.find(id);
    if (it == overlaps_.end())
        return;
    Overlap o = std::move(it->second);
    overlaps_.erase(it);
    for (auto& [ref, side] : o.told) {
        Behaviour* b = ref.Get();
        Collider2D* other = o.sides[1 - side].Get();
        if (b && other && b->IsLoaded())
            b->OnTriggerExit2D(*other);
    }
}

}  // namespace engine
