#pragma once

#include <optional>
#include <string>

namespace engine {
class Services;
class Settings;
}  // namespace engine

/// What the player has done with each picture of the gallery, kept in the stored settings of the engine it is
/// made with: for each level, the best time in whole seconds and whether the picture was ever completed.
/// Pictures are known by their gallery position, levels by their number of pieces.
class PuzzleRecords {
  public:
    explicit PuzzleRecords(const engine::Services& services) : services_(services) {}

    std::optional<int> BestTime(int picture, int pieces) const;
    bool IsDone(int picture, int pieces) const;
    /// Marks the picture done and keeps seconds when it beats the best time; true when it is a new best.
    bool Record(int picture, int pieces, int seconds) const;
    /// "mm:ss", the clock's own format.
    static std::string Format(int seconds);
    /// The best time in the player's language ("Best 01:05"); empty before the picture was ever completed.
    std::string BestText(int picture, int pieces) const;

  private:
    engine::Settings& Stored() const;

    const engine::Services& services_;
};
