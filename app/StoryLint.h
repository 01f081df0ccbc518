#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Assets;
}
namespace games {
class AchievementCatalog;
}
namespace toolkit {
class Flowchart;
}

/// Mistakes of a story that parses which the parser does not see: an achievement that the catalogue does not
/// know, a {$Name} of no variable, a rich-text or custom tag left open, bytes that are not UTF-8. Each is
/// added to problems as "FILE:LINE:COL: error: MESSAGE", FILE as given. achievements null: unlocks are not
/// checked.
void LintStory(const std::string& file, std::string_view text, toolkit::Flowchart& story,
               const games::AchievementCatalog* achievements, std::vector<std::string>& problems);
/// Every story file below content/story that parses (the parser reports the others), its files named
/// relative to the content folder.
void LintStories(const std::filesystem::path& content, engine::Assets& assets,
                 std::vector<std::string>& problems);
