#pragma once

class Puzzle;
class Slot;

/// Told after a drop when the piece belongs to the nearest overlapped slot.
class IMatchSuccessListener {
  public:
    virtual ~IMatchSuccessListener() = default;
    virtual void OnSuccess(Puzzle& puzzle, Slot& slot) = 0;
};
