#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Fwd.h"

/// One picture of the gallery and its puzzle tiles, in the order the board's slots expect (rows from the top,
/// left to right).
struct GalleryData {
    using TileList = std::shared_ptr<std::vector<std::shared_ptr<engine::Sprite>>>;

    std::shared_ptr<engine::Sprite> Image;
    /// The tiles of the first level, 3 x 3, where they are files of their own; shared with the picture list
    /// asset once the picture is chosen.
    TileList Tiles = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();
    /// The language key of the theme the picture belongs to; the gallery keeps a theme's pictures together.
    std::string Theme;

    /// The tiles of the level of that many pieces: Tiles where they are given for it (for the first level,
    /// any given), else the picture cut into a square of parts (the same list on every call); Tiles where
    /// there is no picture.
    TileList TilesFor(int pieces) const;

    friend bool operator==(const GalleryData& a, const GalleryData& b) {
        return a.Image == b.Image && a.Tiles == b.Tiles && a.Theme == b.Theme;
    }

  private:
    mutable std::vector<TileList> cut_;
};
