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
struct StoryError;
}  // namespace toolkit

/// Mistakes of a story that parses which the parser does not see: an achievement that the catalogue does not
/// know, a {$Name} of no variable, a rich-text or custom tag left open, bytes that are not UTF-8, each at its
/// line and column. achievements null: unlocks are not checked.
std::vector<toolkit::StoryError> LintStory(std::string_view text, toolkit::Flowchart& story,
                                           const games::AchievementCatalog* achievements);
/// Every story file below content/story that parses (the parser reports the others), its files named
/// relative to the content folder.
void LintStories(const std::filesystem::path& content, engine::Assets& assets,
                 std::vector<std::string>& problems);
