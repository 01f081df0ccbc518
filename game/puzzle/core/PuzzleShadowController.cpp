/*
 * Starts one shadow fade on the piece's own animator when a drag begins and the reverse fade on a
 * drop, keeping no state itself.
 */
#include "game/puzzle/core/PuzzleShadowController.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleAnimator.h"

namespace {

const auto registered = engine::Reflect<PuzzleShadowController>("PuzzleShadowController");

}  // namespace

void PuzzleShadowController::OnBeginDrag(Puzzle& puzzle) {
    puzzle.Animator->ShowShadow();
}

void PuzzleShadowController::OnDrop(Puzzle& puzzle) {
    puzzle.Animator->HideShadow();
}
