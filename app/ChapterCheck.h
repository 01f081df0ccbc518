#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ChapterScriptables;

namespace engine {
class Assets;
class SceneManager;
}  // namespace engine

/// A chapter scene's stories and the paths of the objects whose showing ends the chapter (its end or
/// continue panel).
struct ChapterScene {
    std::vector<std::string> sources;
    std::vector<std::string> endPanels;
    /// It has a ChapterManager.
    bool isChapter = false;
};

/// What a scene file's JSON (already read within the depth limit) holds of a chapter.
ChapterScene ChapterSceneOf(const nlohmann::json& scene);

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
