#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class PuzzleAnimator;

/// A tap turns the piece a quarter turn clockwise; the click that ends a drag does not.
class ClickRotate : public engine::Behaviour {
  public:
    engine::Ref<PuzzleAnimator> animator;

    void OnLoad() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent& e) override;
};
