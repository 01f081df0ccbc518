#include "game/puzzle/view/GalleryData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/ScriptableList.h"
#include "game/puzzle/core/ScriptableListCodec.h"

namespace {

const auto registered = engine::Reflect<GalleryData>("GalleryData")
                            .Field("Image", &GalleryData::Image)
                            .Field("Tiles", &GalleryData::Tiles)
                            .Field("Tiles16", &GalleryData::Tiles16)
                            .Field("Tiles25", &GalleryData::Tiles25)
                            .Field("Tiles36", &GalleryData::Tiles36);

}  // namespace

const GalleryData::TileList& GalleryData::TilesFor(int pieces) const {
    const TileList* level = pieces == 16   ? &Tiles16
                            : pieces == 25 ? &Tiles25
                            : pieces == 36 ? &Tiles36
                                           : &Tiles;
    return (*level)->size() == static_cast<size_t>(pieces) ? *level : Tiles;
}
