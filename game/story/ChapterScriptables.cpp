/*
 * Registers the catalogue's chapter list with reflection under the name "Chapter".
 */
#include "game/story/ChapterScriptables.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered =
    engine::Reflect<ChapterScriptables>("ChapterScriptables").Field("Chapter", &ChapterScriptables::Chapter);

}  // namespace
