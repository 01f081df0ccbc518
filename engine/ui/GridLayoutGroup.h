#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places the children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
  public:
    /// Reference pixels; every child gets this size.
    Vec2 cellSize{100, 100};
    /// Reference pixels between columns (x) and rows (y).
    Vec2 spacing;
    /// Columns per row; 0 fits as many as the width takes (at least one).
    int constraintCount = 0;

  protected:
    void Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) override;
};

}  // namespace engine
