#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Collider2D;

/// The trigger overlaps in progress and the enter and exit calls still to make, in the order the overlaps
/// began or ended. A behaviour hears of an overlap's end exactly when it heard of its start, so that it never
/// sees an exit without its enter nor an enter that is already over.
class TriggerEvents {
  public:
    /// Identity of a touching contact, unique while it lasts.
    using ContactKey = uintptr_t;

    /// Overlaps begin during a step; their enter calls wait for DeliverStepped.
    void Began(ContactKey contact, Collider2D& a, Collider2D& b);
    /// An overlap that ends during a step waits for DeliverStepped, one that ends outside a step for
    /// DeliverEnded. Contacts that are not trigger overlaps are ignored.
    void Ended(ContactKey contact, bool duringStep);
    /// Forgets an overlap without telling anyone.
    void Drop(ContactKey contact);

    /// The calls of the last step.
    void DeliverStepped();
    /// The calls of overlaps ended outside a step, also those that these calls end in turn.
    void DeliverEnded();

  private:
    using Told = std::vector<std::pair<Ref<Behaviour>, int>>;
    struct Overlap {
        uint64_t id = 0;
        Ref<Collider2D> sides[2];
        /// The behaviours told of the start, with the side of their object.
        Told told;
    };
    struct Call {
        uint64_t overlap;
        bool enter;
    };

    Overlap* Find(uint64_t id);
    void Forget(uint64_t id);
    void Deliver(Call call);
    void Enter(uint64_t id);
    /// The enter calls of one side's behaviours; false once the overlap has ended.
    bool EnterSide(uint64_t id, int side);
    void Exit(uint64_t id);

    /// The overlap of each touching contact.
    std::vector<std::pair<ContactKey, uint64_t>> contacts_;
    /// Until the exit calls are made, the first liveOverlaps_ in no order; those after them are kept for
    /// their lists' room.
    std::vector<Overlap> overlaps_;
    size_t liveOverlaps_ = 0;
    std::vector<Call> stepped_;
    /// The ended calls still to make from ended_[endedNext_] on.
    std::vector<Call> ended_;
    size_t endedNext_ = 0;
    // Kept between deliveries, so that delivering allocates nothing; a delivery that a call starts in turn
    // stacks its own above.
    std::vector<Call> delivering_;
    std::vector<Ref<Behaviour>> listeners_;
    Told exiting_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
