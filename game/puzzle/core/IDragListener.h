#pragma once

class Puzzle;

/// Told by the drag-and-drop system on every pointer move of a drag.
class IDragListener {
  public:
    virtual ~IDragListener() = default;
    virtual void OnDrag(Puzzle& puzzle) = 0;
};
