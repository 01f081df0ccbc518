/*
 * Passes a tap on to the animator found on the same object at load, unless the pointer was
 * dragging or this component is inactive.
 */
#include "game/puzzle/core/ClickRotate.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/PuzzleAnimator.h"

namespace {

const auto registered = engine::Reflect<ClickRotate>("ClickRotate").Field("animator", &ClickRotate::animator);

}  // namespace

void ClickRotate::OnLoad() {
    animator = GetComponent<PuzzleAnimator>();
}

void ClickRotate::OnPointerClick(const engine::PointerEvent& e) {
    if (!e.dragging && IsActiveAndEnabled())
        animator->Rotate();
}
