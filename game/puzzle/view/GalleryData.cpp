/*
 * Registers a gallery picture's sprite and tile list with the engine's reflection during static
 * initialisation, so both can be reached by name.
 */
#include "game/puzzle/view/GalleryData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/ScriptableList.h"
#include "game/puzzle/core/ScriptableListCodec.h"

namespace {

const auto registered = engine::Reflect<GalleryData>("GalleryData")
                            .Field("Image", &GalleryData::Image)
                            .Field("Tiles", &GalleryData::Tiles);

}  // namespace
