#pragma once

#include "engine/scene/Asset.h"

/// How the board's scale follows the screen's aspect ratio: minScale at and below minAspect, maxScale at and
/// above maxAspect, straight in between.
class ScaleData : public engine::Asset {
  public:
    float minAspect = 0;
    float maxAspect = 0;
    float minScale = 1;
    float maxScale = 1;

    float MinAspect() const { return minAspect; }
    float MaxAspect() const { return maxAspect; }
    float MinScale() const { return minScale; }
    float MaxScale() const { return maxScale; }
};
