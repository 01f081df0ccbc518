#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/SpriteList.h"

class Interpolator;
class Puzzle;
class PuzzleOrderController;
class PuzzlePositionRandomizer;

/// Before the first frame of a game: numbers, dresses, turns and scatters the pieces.
class PuzzleInitializer : public engine::Behaviour {
  public:
    /// The chosen picture's tiles in slot order; needs at least as many tiles as pieces.
    std::shared_ptr<SpriteList> sprites;
    std::vector<engine::Ref<Puzzle>> puzzles;
    engine::Ref<PuzzlePositionRandomizer> randomizer;
    engine::Ref<Interpolator> interpolator;
    engine::Ref<PuzzleOrderController> orderController;

    void OnStart() override { Initialize(); }
    void Initialize();
};
