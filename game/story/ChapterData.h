#pragma once

#include <memory>
#include <string>

#include "engine/render/Fwd.h"

/// One chapter or special episode of the catalogue.
struct ChapterData {
    /// The chapter's scene; its menu button is named "Btn-" followed by it.
    std::string chapterName;
    /// Language-table key of the button's label.
    std::string langKey;
    /// Whether the menu offers the chapter at all.
    bool isAvailable = true;
    /// Shown on the button when set.
    std::shared_ptr<engine::Sprite> image;
};
