/*
 * Registers the fields of a chapter record with reflection under their own names, so that they can
 * be reached by name.
 */
#include "game/story/ChapterData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<ChapterData>("ChapterData")
                            .Field("chapterName", &ChapterData::chapterName)
                            .Field("langKey", &ChapterData::langKey)
                            .Field("isAvailable", &ChapterData::isAvailable)
                            .Field("image", &ChapterData::image);

}  // namespace
