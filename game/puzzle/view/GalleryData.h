#pragma once

#include <memory>
#include <vector>

#include "engine/render/Fwd.h"

/// One picture of the gallery and its puzzle tiles, in the order the board's slots expect.
struct GalleryData {
    std::shared_ptr<engine::Sprite> Image;
    /// Shared with the picture list asset once the picture is chosen.
    std::shared_ptr<std::vector<std::shared_ptr<engine::Sprite>>> Tiles =
        std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();

    friend bool operator==(const GalleryData& a, const GalleryData& b) {
        return a.Image == b.Image && a.Tiles == b.Tiles;
    }
};
