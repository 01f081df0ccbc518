#include "game/puzzle/view/Yielder.h"

#include <memory>
#include <unordered_map>

namespace {

struct Waits {
    Waits() { timeIntervals.reserve(50); }
    // Wait objects stay where they were made, so that routines may hold on to them.
    std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>> timeIntervals;
    engine::WaitForEndOfFrame endOfFrame;
    engine::WaitForFixedUpdate fixedUpdate;
};

Waits& waits() {
    static Waits w;
    return w;
}

}  // namespace

engine::WaitForSeconds& Yielder::WaitForSeconds(float seconds) {
    auto& slot = waits().timeIntervals[seconds];
    if (!slot)
        slot = std::make_unique<engine::WaitForSeconds>(seconds);
    return *slot;
}

engine::WaitForEndOfFrame& Yielder::EndOfFrame() {
    return waits().endOfFrame;
}

engine::WaitForFixedUpdate& Yielder::FixedUpdate() {
    return waits().fixedUpdate;
}
