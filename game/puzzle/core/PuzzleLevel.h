#pragma once

#include <array>
#include <cstddef>

namespace engine {
class Settings;
}  // namespace engine

/// The puzzle's levels by their number of pieces, a square of pieces per side, and the one the player chose,
/// kept in the stored settings.
namespace PuzzleLevel {

/// The pieces of each level, easiest first; the first is the default.
inline constexpr std::array<int, 4> kPieces = {9, 16, 25, 36};
/// The stored piece count of the chosen level.
inline constexpr const char* kKey = "puzzle_level";

/// The chosen level's piece count; the first level when nothing, or no level's count, is stored.
int Chosen(const engine::Settings& settings);
void Choose(engine::Settings& settings, int pieces);
/// The level after pieces, the first after the last.
int Next(int pieces);
/// Pieces per side of a square of about that many pieces.
int Side(size_t pieces);

}  // namespace PuzzleLevel
