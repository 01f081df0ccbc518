#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

class ChapterScriptables;

namespace engine {
class Assets;
class SceneManager;
}  // namespace engine

struct ChapterProblems {
    std::vector<std::string> problems;
    std::vector<std::string> notes;
    /// The catalogue's title keys, which every language must have.
    std::set<std::string> titleKeys;
};

/// What each chapter of the catalogue needs besides its entry: a scene with a story that ends (on its end
/// panel or by loading a scene), and a title key. Chapter scenes of the build list that the catalogue leaves
/// out are noted.
void CheckChapters(const std::filesystem::path& content, const std::string& catalogueFile,
                   const ChapterScriptables& catalogue, const engine::SceneManager& scenes,
                   engine::Assets& assets, ChapterProblems& out);
