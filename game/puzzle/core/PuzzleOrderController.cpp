/*
 * Keeps one rising counter from which a dragged or turned piece takes its drawing order; the other
 * pieces are not renumbered.
 */
#include "game/puzzle/core/PuzzleOrderController.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/Puzzle.h"

namespace {

const auto registered = engine::Reflect<PuzzleOrderController>("PuzzleOrderController")
                            .Field("TopOrder", &PuzzleOrderController::TopOrder);

}  // namespace

void PuzzleOrderController::MoveToTop(Puzzle& puzzle) {
    TopOrder += 2;
    puzzle.SetSortingOrder(TopOrder);
}
