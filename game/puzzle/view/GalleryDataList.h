#pragma once

#include "game/puzzle/core/ScriptableList.h"
#include "game/puzzle/view/GalleryData.h"

/// The pictures the gallery offers; at least three, one for each item view.
class GalleryDataList : public ScriptableList<GalleryData> {};
