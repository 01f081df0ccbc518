/*
 * Registers the tile list for reflection with two fields, the tiles and the gallery position they
 * came from.
 */
#include "game/puzzle/core/SpriteList.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/ScriptableListCodec.h"

namespace {

const auto registered = engine::Reflect<SpriteList>("SpriteList")
                            .Field("List", &SpriteList::List)
                            .Field("ListIndex", &SpriteList::ListIndex);

}  // namespace
