#pragma once

#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace games {

/// The service's own words in one language (english where it has none).
struct GamesTexts {
    /// "english", "spanish", "portuguese" or "thai": the language of the achievements' texts.
    std::string language;
    std::string achievements;
    /// "{0}" and "{1}": unlocked and total.
    std::string unlockedCount;
    std::string locked;
    std::string unlocked;
    std::string hiddenTitle;
    std::string hiddenDescription;
    /// Followed by the achievement's title.
    std::string toast;
    std::string signInNeeded;
    std::string signIn;

    static const GamesTexts& For(engine::SystemLanguage language);
    /// By the name in `language` ("thai"); english for any other name.
    static const GamesTexts& Named(std::string_view language);
    std::string UnlockedCount(size_t unlockedNow, size_t total) const;
};

}  // namespace games
