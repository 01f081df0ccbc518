#pragma once

class Puzzle;
class Slot;
class SlotList;

/// The nearest-slot rule of drops and of the highlight.
class DragHelper {
  public:
    /// The listed slot nearest to the piece (squared distance of world positions); ties and distances that
    /// are not numbers keep the earlier entry. overlappedSlots must not be empty.
    static Slot& GetClosestSlot(const Puzzle& puzzle, const SlotList& overlappedSlots);
};
