#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "game/story/ChapterData.h"

/// The chapter catalogue: the chapters and special episodes that the main menu offers, in menu order. Made
/// in the editor from "Velbrin/Chapters" under the default name "Chapters".
class ChapterScriptables : public engine::Asset {
  public:
    static constexpr const char* kMenuEntry = "Velbrin/Chapters";
    static constexpr const char* kDefaultName = "Chapters";

    std::vector<ChapterData> Chapter;
};
