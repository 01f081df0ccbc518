/*
 * Registers the picture list's inherited List member with reflection, under the derived type's
 * name.
 */
#include "game/puzzle/view/GalleryDataList.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/ScriptableListCodec.h"

namespace {

const auto registered =
    engine::Reflect<GalleryDataList>("GalleryDataList").Field("List", &GalleryDataList::List);

}  // namespace
