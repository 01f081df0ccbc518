#pragma once

#include <optional>
#include <string>

/// What the player has done with each picture of the gallery, kept in the stored settings: the best time in
/// whole seconds and whether the picture was ever completed. Pictures are known by their gallery position.
class PuzzleRecords {
  public:
    static std::optional<int> BestTime(int picture);
    static bool IsDone(int picture);
    /// Marks the picture done and keeps seconds when it beats the best time; true when it is a new best.
    static bool Record(int picture, int seconds);
    /// "mm:ss", the clock's own format.
    static std::string Format(int seconds);
    /// The best time in the player's language ("Best 01:05"); empty before the picture was ever completed.
    static std::string BestText(int picture);
};
