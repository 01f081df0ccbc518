#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class SlotSystem;

/// A numbered target area of the board; the piece with the same number belongs there. Its object carries a
/// trigger collider, and its world position is where a matched piece comes to rest.
class Slot : public engine::Behaviour {
  public:
    /// 0-based; written by the slot system at load.
    int Index = 0;
    /// The system that numbered this slot; empty for a slot that was inactive at load.
    engine::Ref<::SlotSystem> SlotSystem;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
