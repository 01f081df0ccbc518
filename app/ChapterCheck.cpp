/*
 * Checks that the chapters the catalogue lists can come to an end and have a title key for the
 * menu. A scene file's JSON is walked for story sources, chapter managers and end panels; each
 * story is then loaded into a Flowchart, and its commands are asked where they lead without being
 * run. Findings collect in the caller's ChapterProblems, so one faulty chapter does not hide the
 * next. A story that does not load is passed over here, since the story check reports it.
 */
#include "app/ChapterCheck.h"

#include <nlohmann/json.hpp>

#include "app/StoryFiles.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "game/story/ChapterScriptables.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Walks the object tree depth first, building each path from the names above it: a root "Canvas"
// with a child "EndPanel" gives "Canvas/EndPanel". Parts of the wrong JSON type are skipped or
// read as an empty string, so malformed data yields fewer finds, not an exception.
void Collect(const json& object, const std::string& parent, ChapterScene& scene) {
    if (!object.is_object())
        return;
    std::string name =
        object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : "";
    std::string path = parent.empty() ? name : parent + "/" + name;
    if (object.contains("components") && object["components"].is_array())
        for (const json& c : object["components"]) {
            std::string type = c.is_object() && c.contains("type") && c["type"].is_string()
                                   ? c["type"].get<std::string>()
                                   : "";
            if (type == "ChapterManager")
                scene.isChapter = true;
            if (type == "RepeterManager" || type == "ContinueMenu")
                scene.endPanels.push_back(path);
        }
    if (object.contains("children") && object["children"].is_array())
        for (const json& child : object["children"])
            Collect(child, path, scene);
}

// On a failed read the result is an empty ChapterScene: no sources, and isChapter false, so
// CheckChapters adds no note for it.
ChapterScene Read(const fs::path& file) {
    json data;
    std::string unread;  // a scene that does not read is the scene check's
    if (!engine::SceneBuilder::ReadJson(file, file.filename().string(), data, unread))
        return {};
    return ChapterSceneOf(data);
}

/// Whether a story shows an end panel or loads a scene somewhere: else its last line leaves the player
/// in front of a still scene.
bool Ends(const toolkit::Flowchart& f, const ChapterScene& scene) {
    // Every command of every block is asked, whether or not the story can reach it; a single one
    // that leaves the scene or shows a panel is enough.
    for (auto& block : f.Blocks())
        for (auto& c : block->CommandList()) {
            toolkit::Step step;
            c->Successors(step);
            for (const toolkit::Successor& way : step.next)
                if (way.kind == toolkit::Successor::Kind::Leave)
                    return true;
            // Showing an object inside the panel counts as well. The added slash keeps whole names
            // apart: for "Canvas/EndPanel", "Canvas/EndPanel/Next" matches and "Canvas/EndPanel2"
            // does not.
            if (step.active)
                for (const std::string& panel : scene.endPanels)
                    if (step.object == panel || step.object.starts_with(panel + "/"))
                        return true;
        }
    return false;
}

void CheckChapter(const fs::path& content, const std::string& chapter, const std::string& where,
                  engine::Assets& assets, ChapterProblems& out) {
    fs::path file = content / "scenes" / (chapter + ".json");
    ChapterScene scene = Read(file);
    std::string shown = "scenes/" + chapter + ".json";
    if (scene.sources.empty()) {
        out.problems.push_back(shown + ": the chapter " + where + " has no Flowchart with a story source");
        return;
    }
    bool ends = false;
    for (const std::string& source : scene.sources) {
        auto text = ReadFile(content / source);
        if (!text) {
            std::string problem = shown + ": the chapter's story ";
            problem += source;
            problem += " is missing";
            out.problems.push_back(problem);
            return;
        }
        toolkit::Flowchart f;
        f.source = source;
        if (!f.LoadStory(*text, &assets).empty())
            return;  // its problems are the story check's
        // One ending among all the sources is enough. The loop still loads the later ones after an
        // ending is found, so a missing file is reported either way.
        ends = ends || Ends(f, scene);
    }
    if (!ends)
        out.problems.push_back(
            scene.sources[0] + ":1:1: the chapter never ends: no line shows its end panel (@active " +
            (scene.endPanels.empty() ? std::string("Canvas/EndPanel") : scene.endPanels[0]) +
            " true) or loads a scene (@load NAME)");
}

}  // namespace

ChapterScene ChapterSceneOf(const json& data) {
    ChapterScene scene;
    CollectSources(data, scene.sources);
    if (data.is_object() && data.contains("objects") && data["objects"].is_array())
        for (const json& object : data["objects"])
            Collect(object, "", scene);
    return scene;
}

void CheckChapters(const fs::path& content, const std::string& catalogueFile,
                   const ChapterScriptables& catalogue, const engine::SceneManager& scenes,
                   engine::Assets& assets, ChapterProblems& out) {
    std::set<std::string> listed;
    for (size_t i = 0; i < catalogue.Chapter.size(); ++i) {
        const ChapterData& entry = catalogue.Chapter[i];
        listed.insert(entry.chapterName);
        std::string where =
            catalogueFile + ": Chapter[" + std::to_string(i) + "] \"" + entry.chapterName + "\"";
        if (entry.langKey.empty())
            out.problems.push_back(where + " has no langKey: its menu button has no title");
        else
            out.titleKeys.insert(entry.langKey);
        // An entry without a scene in the build list is left to CheckCatalogue, which decides
        // between a problem and a note.
        if (scenes.BuildIndexOf(entry.chapterName) >= 0)
            CheckChapter(content, entry.chapterName, where, assets, out);
    }
    // The cheap tests come first, so a scene file is read here only when the catalogue does not
    // list it.
    for (const std::string& name : scenes.BuildList())
        if (!name.empty() && !listed.count(name) && Read(scenes.SceneFile(name)).isChapter) {
            std::string note = "scenes/" + name + ".json: a chapter scene that ";
            note += catalogueFile;
            note += " does not list: the menu does not offer it";
            out.notes.push_back(note);
        }
}
