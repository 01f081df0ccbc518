/*
 * Steps through the piece counts in kPieces and keeps the chosen one in the settings; reading
 * falls back to 9 when the stored count is not in the table.
 */
#include "game/puzzle/core/PuzzleLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/settings/Settings.h"

namespace PuzzleLevel {

int Chosen(const engine::Settings& settings) {
    int stored = settings.GetInt(kKey, kPieces[0]);
    return std::find(kPieces.begin(), kPieces.end(), stored) != kPieces.end() ? stored : kPieces[0];
}

void Choose(engine::Settings& settings, int pieces) {
    settings.SetInt(kKey, pieces);
}

int Next(int pieces) {
    auto at = std::find(kPieces.begin(), kPieces.end(), pieces);
    return at == kPieces.end() || at + 1 == kPieces.end() ? kPieces[0] : *(at + 1);
}

// Rounds to the nearest side, so 10 pieces give 3; 0 pieces still give 1.
int Side(size_t pieces) {
    return std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(pieces)))));
}

}  // namespace PuzzleLevel
