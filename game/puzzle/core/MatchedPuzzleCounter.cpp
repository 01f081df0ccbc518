/*
 * Sets the shared count from the piece parent at load and takes one off for each right drop.
 */
#include "game/puzzle/core/MatchedPuzzleCounter.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<MatchedPuzzleCounter>("MatchedPuzzleCounter")
                            .Field("OnGameOver", &MatchedPuzzleCounter::OnGameOver)
                            .Field("puzzleParent", &MatchedPuzzleCounter::puzzleParent)
                            .Field("remainingPuzzles", &MatchedPuzzleCounter::remainingPuzzles)
                            .Field("puzzleCount", &MatchedPuzzleCounter::puzzleCount);

}  // namespace

void MatchedPuzzleCounter::OnLoad() {
    puzzleCount = static_cast<int>(puzzleParent->ChildCount());
    // Replaces whatever the shared asset held, such as a count left over from an earlier board.
    remainingPuzzles->SetValue(puzzleCount);
}

void MatchedPuzzleCounter::OnSuccess(Puzzle&, Slot&) {
    --*remainingPuzzles;
    // Testing for exactly zero raises the event on the last piece only; a further success would
    // give -1 and raise nothing.
    if (*remainingPuzzles == 0)
        OnGameOver->Invoke();
}
