#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IMatchSuccessListener.h"
#include "game/puzzle/core/IntValue.h"
#include "game/puzzle/core/NativeEvent.h"

/// Counts the pieces still to place and raises game over when the count reaches zero.
class MatchedPuzzleCounter : public engine::Behaviour, public IMatchSuccessListener {
  public:
    std::shared_ptr<NativeEvent<>> OnGameOver;
    /// Every direct child is a piece.
    engine::Ref<engine::SceneObject> puzzleParent;
    std::shared_ptr<IntValue> remainingPuzzles;
    /// Pieces counted at load.
    int puzzleCount = 0;

    void OnLoad() override;
    void OnSuccess(Puzzle& puzzle, Slot& slot) override;
};
