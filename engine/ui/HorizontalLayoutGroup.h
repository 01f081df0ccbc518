#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lines the children up from the left, each at its own size.
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    /// Reference pixels between neighbours.
    float spacing = 0;

  protected:
    void Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) override;
};

}  // namespace engine
