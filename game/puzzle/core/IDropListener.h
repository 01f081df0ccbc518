#pragma once

class Puzzle;

/// Told by the drag-and-drop system once when a drag ends.
class IDropListener {
  public:
    virtual ~IDropListener() = default;
    virtual void OnDrop(Puzzle& puzzle) = 0;
};
