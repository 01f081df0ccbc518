#pragma once

#include <memory>
#include <vector>

#include "engine/render/Fwd.h"

/// One picture of the gallery and its puzzle tiles for each level, in the order the board's slots expect
/// (rows from the top, left to right).
struct GalleryData {
    using TileList = std::shared_ptr<std::vector<std::shared_ptr<engine::Sprite>>>;

    std::shared_ptr<engine::Sprite> Image;
    /// The first level's; shared with the picture list asset once the picture is chosen, as are the others.
    TileList Tiles = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();
    TileList Tiles16 = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();
    TileList Tiles25 = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();
    TileList Tiles36 = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();

    /// The tiles of the level of that many pieces; the first level's where the picture has none for it.
    const TileList& TilesFor(int pieces) const;

    friend bool operator==(const GalleryData& a, const GalleryData& b) {
        return a.Image == b.Image && a.Tiles == b.Tiles && a.Tiles16 == b.Tiles16 && a.Tiles25 == b.Tiles25 &&
               a.Tiles36 == b.Tiles36;
    }
};
