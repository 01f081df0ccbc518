#pragma once

class Puzzle;
class Slot;

/// Told after a drop when the piece does not belong to the nearest overlapped slot.
class IMatchFailureListener {
  public:
    virtual ~IMatchFailureListener() = default;
    virtual void OnFailure(Puzzle& puzzle, Slot& slot) = 0;
};
