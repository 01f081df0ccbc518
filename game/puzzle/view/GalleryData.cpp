/*
 * Supplies a picture's puzzle tiles for a given piece count, using the given tiles where they fit
 * and otherwise cutting the picture into equal parts. Cut lists are kept in cut_, which equality
 * ignores, so later calls share the same sprites.
 */
#include "game/puzzle/view/GalleryData.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/core/ScriptableList.h"
#include "game/puzzle/core/ScriptableListCodec.h"

namespace {

const auto registered = engine::Reflect<GalleryData>("GalleryData")
                            .Field("Image", &GalleryData::Image)
                            .Field("Tiles", &GalleryData::Tiles)
                            .Field("Theme", &GalleryData::Theme);

// A tile is as wide in the world as a tile of the first level's files: the board scales its pieces down.
constexpr float kTileUnits = 1.61f;

}  // namespace

GalleryData::TileList GalleryData::TilesFor(int pieces) const {
    // The max keeps a negative count from becoming a huge size_t.
    int side = PuzzleLevel::Side(static_cast<size_t>(std::max(pieces, 1)));
    bool given =
        static_cast<int>(Tiles->size()) == pieces || (pieces == PuzzleLevel::kPieces[0] && !Tiles->empty());
    if (given || side * side != pieces || !Image || Image->width < side)
        return Tiles;
    for (const TileList& list : cut_)
        if (static_cast<int>(list->size()) == pieces)
            return list;
    auto list = std::make_shared<std::vector<std::shared_ptr<engine::Sprite>>>();
    // For 16 pieces with side 4, an 800 pixel wide picture gives w = 200, and tile 6 starts at
    // column 2, row 1. Integer division drops leftover pixels at the far edges.
    int w = Image->width / side, h = Image->height / side;
    for (int i = 0; i < pieces; ++i) {
        std::shared_ptr<engine::Sprite> tile = Image->Part(i % side * w, i / side * h, w, h);
        tile->pixelsPerUnit = static_cast<float>(w) / kTileUnits;
        list->push_back(std::move(tile));
    }
    cut_.push_back(list);
    return list;
}
