#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Stacks the children from the top, each at its own size.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    /// Reference pixels between neighbours.
    float spacing = 0;

  protected:
    void Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) override;
};

}  // namespace engine
