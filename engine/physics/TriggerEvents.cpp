#include "engine/physics/TriggerEvents.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Ref<Behaviour>> ListenersOf(const Collider2D& collider) {
    std::vector<Ref<Behaviour>> listeners;
    for (auto& c : collider.Owner().Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            listeners.emplace_back(b);
    return listeners;
}

}  // namespace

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
    std::vector<Call> calls;
    calls.swap(stepped_);
    for (Call call : calls)
        Deliver(call);
}

void TriggerEvents::DeliverEnded() {
    // A call made here may end further overlaps; they join the queue and run in turn.
    while (!ended_.empty()) {
        Call call = ended_.front();
        ended_.pop_front();
        Deliver(call);
    }
}

void TriggerEvents::Deliver(Call call) {
    if (call.enter)
        Enter(call.overlap);
    else
        Exit(call.overlap);
}

void TriggerEvents::Enter(uint64_t id) {
    for (int side = 0; side < 2; ++side) {
        auto it = overlaps_.find(id);
        if (it == overlaps_.end())
            return;
        Ref<Collider2D> self = it->second.sides[side], other = it->second.sides[1 - side];
        if (!self)
            continue;
        // Handlers may add or destroy components, so the listeners are fixed first; a handler may also end
        // the overlap, which erases it, so it is looked up again before every call.
        for (Ref<Behaviour>& ref : ListenersOf(*self)) {
            it = overlaps_.find(id);
            if (it == overlaps_.end())
                return;
            Behaviour* b = ref.Get();
            Collider2D* o = other.Get();
            if (!b || !o || !b->IsLoaded())
                continue;
            it->second.told.emplace_back(ref, side);
            b->OnTriggerEnter2D(*o);
        }
    }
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
