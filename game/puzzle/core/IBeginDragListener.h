#pragma once

class Puzzle;

/// Told by the drag-and-drop system once when a drag of a piece begins.
class IBeginDragListener {
  public:
    virtual ~IBeginDragListener() = default;
    virtual void OnBeginDrag(Puzzle& puzzle) = 0;
};
