/*
 * Sets up the pieces in one pass at start: number, drawing order, tile, quarter turns and a glide
 * to a place in the scatter area. The randomizer must have cached its area by then, and each
 * piece's animator is wired before it is asked to move.
 */
#include "game/puzzle/core/PuzzleInitializer.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleAnimator.h"
#include "game/puzzle/core/PuzzleOrderController.h"
#include "game/puzzle/core/PuzzlePositionRandomizer.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<PuzzleInitializer>("PuzzleInitializer")
                            .Field("sprites", &PuzzleInitializer::sprites)
                            .Field("puzzles", &PuzzleInitializer::puzzles)
                            .Field("randomizer", &PuzzleInitializer::randomizer)
                            .Field("interpolator", &PuzzleInitializer::interpolator)
                            .Field("orderController", &PuzzleInitializer::orderController)
                            .Method("Initialize", &PuzzleInitializer::Initialize);

constexpr float kScatterDuration = 0.5f;

}  // namespace

void PuzzleInitializer::Initialize() {
    const int n = static_cast<int>(puzzles.size());
    const int tiles = sprites ? sprites->Count() : 0;
    if (tiles < n)
        engine::Log::Info("Puzzle pieces without a tile: " + std::to_string(n) + " pieces, " +
                          std::to_string(tiles) + " tiles");
    engine::Device& device = GetServices().GetDevice();
    for (int i = 0; i < n; ++i) {
        Puzzle& piece = *puzzles[i];
        piece.Index = i;
        piece.SetSortingOrder(i);
        // Past the last tile, or with no list at all, the piece gets a null sprite but is still
        // turned and scattered.
        piece.SetSprite(i < tiles ? (*sprites)[i] : nullptr);
        piece.Animator->Interpolator = interpolator;
        piece.Animator->OrderController = orderController;

        int turns = device.RandomRange(0, 3);
        piece.Rotation = turns;
        piece.GetTransform().SetEulerAngles({0, 0, -90.0f * static_cast<float>(turns)});

        // Starting the move turns the piece's collider off, so the spreader keeps this place as
        // taken while later pieces get theirs.
        piece.Animator->MoveTo(randomizer->GetPositionFor(piece), kScatterDuration, 0, true);
    }
    // With 9 pieces the orders are 0..8, so the first piece raised by 2 draws at 11.
    orderController->TopOrder = n;
}
