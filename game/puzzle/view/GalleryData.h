#pragma once

#include <memory>
#include <vector>

#include "engine/render/Fwd.h"

/// One picture of the gallery and its puzzle tiles, in the order the board's slots expect (rows from the top,
/// left to right).
struct GalleryData {
    using TileList = std::shared_ptr<std::vector<std::shared_ptr<engine::Sprite>>>;

    std::shared_ptr<engine::Sprite> Image;
    /// The tiles of the first level, 3 x 3; shared with the picture list asset once the picture is chosen.
    TileList Tiles = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();

    /// The tiles of the level of that many pieces: Tiles for the first, the picture cut into a square of
    /// parts for the others (the same list on every call); Tiles where there is no picture.
    TileList TilesFor(int pieces) const;

    friend bool operator==(const GalleryData& a, const GalleryData& b) {
        return a.Image == b.Image && a.Tiles == b.Tiles;
    }

  private:
    mutable std::vector<TileList> cut_;
};
