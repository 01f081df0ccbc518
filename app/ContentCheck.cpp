/*
 * Runs the content checks in one pass, prints what they found and returns 0 or 1. An engine on the
 * null backend supplies the asset loader and the list of scenes, so files are read by the game's
 * own code. Each check adds to one shared Report instead of stopping the run at the first fault.
 * Order matters: pictures go before scenes, and scenes, templates and the chapter catalogue gather
 * the label keys that CheckLanguages then looks up in each language. Notes alone do not fail the
 * check; a problem or a missing build.json does.
 */
#include "app/ContentCheck.h"

#include "app/ChapterCheck.h"
#include "app/ShownPath.h"
#include "app/StoryCommands.h"
#include "app/StoryLint.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "game/start/GameTexts.h"
#include "game/start/LanguageResource.h"
#include "game/story/ChapterScriptables.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"
#include "toolkit/ToolkitLabels.h"

namespace {

namespace fs = std::filesystem;

// Passed through the checks in turn and added to by each. The counts are printed only when
// problems is still empty at the end.
struct Report {
    std::vector<std::string> problems;
    /// Worth knowing, not wrong.
    std::vector<std::string> notes;
    // A set, so a key shared by several labels is looked up once per language and reported once
    // when its text is missing.
    std::set<std::string> labelKeys;
    int scenes = 0, templates = 0, assets = 0, languages = 0, stories = 0;
};

// Label keys are read from the data, so that templates and inactive objects count too.
void CollectKeys(const nlohmann::json& j, Report& r) {
    // The walk goes into every value, also below a label it has just matched, so a label is found
    // at whatever depth it sits. A label without a string key adds nothing.
    if (j.is_object()) {
        auto type = j.find("type");
        if (type != j.end() && *type == "TextoUI" && j.contains("key") && j["key"].is_string())
            r.labelKeys.insert(j["key"].get<std::string>());
        for (auto& [k, v] : j.items())
            CollectKeys(v, r);
    } else if (j.is_array()) {
        for (auto& v : j)
            CollectKeys(v, r);
    }
}

// Reads the raw JSON first, then builds it into a throwaway Scene to bring out the builder's
// errors. Broken JSON or a wrong top level ends the check with one line, before the scene is
// counted.
void CheckScene(const std::string& name, engine::SceneManager& scenes, Report& r) {
    std::string shown = "scenes/" + name + ".json";
    nlohmann::json data;
    std::string error;
    if (!engine::SceneBuilder::ReadJson(scenes.SceneFile(name), shown, data, error)) {
        r.problems.push_back(error);
        return;
    }
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        r.problems.push_back(shown + ": expected {\"objects\": [...]}");
        return;
    }
    ++r.scenes;
    CollectKeys(data, r);
    engine::Scene scene(name, scenes.BuildIndexOf(name));
    engine::SceneBuilder builder(shown, &scene, scenes.GetServices().GetAssets());
    for (auto& o : data["objects"])
        if (auto built = builder.Build(o))
            scene.AddRoot(std::move(built));
    // Has to follow the loop: only now do all the roots that could be built exist for references
    // to find.
    builder.Resolve();
    r.problems.insert(r.problems.end(), builder.Errors().begin(), builder.Errors().end());
}

// A chapter may be listed before its scene exists, but only while the menu does not offer it.
void CheckCatalogue(const std::string& relative, const ChapterScriptables& catalogue,
                    const engine::SceneManager& scenes, Report& r) {
    for (size_t i = 0; i < catalogue.Chapter.size(); ++i) {
        const ChapterData& entry = catalogue.Chapter[i];
        // Only entries without a scene go on: an offered one is a problem, since the menu would
        // lead nowhere, and any other is a note. Entries that do have a scene are examined by
        // CheckChapters.
        if (scenes.BuildIndexOf(entry.chapterName) >= 0)
            continue;
        std::string where = relative + ": Chapter[" + std::to_string(i) + "] \"" + entry.chapterName + "\"";
        if (entry.isAvailable)
            r.problems.push_back(where + " is offered but names no scene of the build list");
        else
            r.notes.push_back(where + " names no scene yet (not offered)");
    }
}

// Each of the gallery's three views shows a picture, and every picture has its tiles.
void CheckGallery(const std::string& relative, const GalleryDataList& gallery, Report& r) {
    // Too few pictures does not end the check; the entries present are still examined, so their
    // faults show in the same run.
    if (gallery.Count() < 3)
        r.problems.push_back(relative + ": the gallery needs at least 3 pictures, it has " +
                             std::to_string(gallery.Count()));
    for (int i = 0; i < gallery.Count(); ++i) {
        const GalleryData& entry = gallery[i];
        if (!entry.Image)
            r.problems.push_back(relative + ": List[" + std::to_string(i) + "]: no Image");
        // A gap is named by its place, counted from 0: a hole at the second tile of the first
        // picture reads "List[0].Tiles[1]: no picture".
        for (size_t t = 0; entry.Tiles && t < entry.Tiles->size(); ++t)
            if (!(*entry.Tiles)[t])
                r.problems.push_back(relative + ": List[" + std::to_string(i) + "].Tiles[" +
                                     std::to_string(t) + "]: no picture");
    }
}

// The game draws through a library loaded only when something is drawn, so a picture is read here as the game
// will read it: its header and the chunks before its pixels, and with whole its pixels decoded too.
bool Decodes(const fs::path& file, bool whole, std::string& why) {
    png_image image{};
    // libpng's simplified API refuses an image whose version is not set.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        if (!whole) {
            // A successful begin leaves the reader's state allocated. The finish call would free
            // it, but this path never makes that call, so it is released here.
            png_image_free(&image);
            return true;
        }
        // The format is set before the buffer is sized because PNG_IMAGE_SIZE depends on it: at 4
        // bytes a pixel, a 720 x 1280 picture takes 3,686,400 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
            return true;
    }
    // A failed begin and a failed finish both end up here, with libpng's reason in message.
    why = image.message;
    png_image_free(&image);
    return false;
}

// A picture loads even with a bad .meta beside it, saying so in the log: here that line is a problem.
void CheckPictures(const fs::path& content, engine::Assets& assets, bool deep, Report& r) {
    std::vector<std::string> pictures;
    for (auto& entry : fs::recursive_directory_iterator(content))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            pictures.push_back(fs::relative(entry.path(), content).generic_string());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(pictures.begin(), pictures.end());
    for (const std::string& relative : pictures) {
        // The sink serves one picture and takes only the lines that begin with its name: for
        // "a/b.png" those starting "a/b.png.meta: ". Other log lines do not become problems here.
        int sink = engine::Log::AddSink([&](const std::string& line) {
            if (line.rfind(relative + ".meta: ", 0) == 0)
                r.problems.push_back(line);
        });
        std::string error;
        // Decoding is tried only for a picture that loaded, so this step gives a file one line at
        // most.
        if (!assets.Load(relative, error))
            r.problems.push_back(error);
        else if (!Decodes(content / relative, deep, error))
            r.problems.push_back(relative + ": the picture does not decode: " += error);
        // The sink refers to this turn's relative, so it must be gone before the next picture.
        engine::Log::RemoveSink(sink);
    }
}

// Loads the file through the game's asset loader and picks the further checks by the type of
// object that comes back. A file that does not load gives one problem and goes no further.
void CheckDataFile(const std::string& relative, engine::Assets& assets, const engine::SceneManager& scenes,
                   Report& r) {
    std::string error;
    auto asset = assets.Load(relative, error);
    if (!asset) {
        r.problems.push_back(error);
        return;
    }
    if (auto* catalogue = dynamic_cast<ChapterScriptables*>(asset.get())) {
        CheckCatalogue(relative, *catalogue, scenes, r);
        ChapterProblems chapters;
        CheckChapters(assets.Root(), relative, *catalogue, scenes, assets, chapters);
        r.problems.insert(r.problems.end(), chapters.problems.begin(), chapters.problems.end());
        r.notes.insert(r.notes.end(), chapters.notes.begin(), chapters.notes.end());
        // Title keys join the label keys, so CheckLanguages asks each language for them too.
        r.labelKeys.insert(chapters.titleKeys.begin(), chapters.titleKeys.end());
    }
    if (auto* gallery = dynamic_cast<GalleryDataList*>(asset.get()))
        CheckGallery(relative, *gallery, r);
    auto* t = dynamic_cast<engine::Template*>(asset.get());
    if (!t) {
        // Whatever is not a template counts as a data asset, catalogues and galleries included.
        ++r.assets;
        return;
    }
    ++r.templates;
    CollectKeys(t->object, r);
    // A template is built outside any scene, hence the null one; its own root is handed to the
    // builder before Resolve runs.
    engine::SceneBuilder builder(relative, nullptr, assets);
    auto root = builder.Build(t->object);
    builder.SetTemplateRoot(root.get());
    builder.Resolve();
    r.problems.insert(r.problems.end(), builder.Errors().begin(), builder.Errors().end());
}

// A language file that cannot be used gives one line and is passed over; going on would add a line
// for every key.
void CheckLanguages(const fs::path& content, Report& r) {
    for (const std::string& language : GameLanguages()) {
        std::string shown = "Resources/Languages/" + language + ".xml";
        std::ifstream in(content / shown, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto resource = in ? LanguageResource::Parse(text) : nullptr;
        if (!resource) {
            r.problems.push_back(shown + ": missing or not well-formed XML");
            continue;
        }
        std::unordered_map<std::string, std::string> table;
        if (!resource->AddTo(table, false)) {
            r.problems.push_back(shown + ": an entry is not an element or a key is repeated (after " +
                                 std::to_string(table.size()) + " entries)");
            continue;
        }
        if (int line = resource->InvalidUtf8Line())
            r.problems.push_back(shown + ": line " + std::to_string(line) +
                                 ": bytes that are not UTF-8 (replaced)");
        ++r.languages;
        // Working on a copy keeps the program's own text keys out of labelKeys, which the closing
        // summary counts.
        std::set<std::string> keys = r.labelKeys;
        for (const std::string& k : ProgramTextKeys())
            keys.insert(k);
        for (const std::string& k : keys)
            if (!table.count(k))
                r.problems.push_back((shown + ": no text for key \"" += k) += "\"");
    }
}

// The game refuses a table it cannot read and shows the authored texts instead.
void CheckStringTables(const fs::path& content, Report& r) {
    // Content without this folder has no tables to read, and that is not a problem.
    if (!fs::is_directory(content / "story" / "lang"))
        return;
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(content / "story" / "lang"))
        if (entry.is_regular_file() && entry.path().extension() == ".csv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        toolkit::StringTable table;
        std::string why;
        if (!table.Read(file, why))
            r.problems.push_back(
                toolkit::StringTable::Problem(fs::relative(file, content).generic_string(), why));
    }
}

// The save menu, the options and the history read their labels from a table of their own.
void CheckToolkitLabels(const fs::path& content, Report& r) {
    toolkit::StringTable table;
    std::string why;
    // If the table cannot be read, one line stands in for a line per label and language.
    if (!table.Read(content / toolkit::kToolkitLabelsPath, why)) {
        r.problems.push_back(toolkit::StringTable::Problem(toolkit::kToolkitLabelsPath, why));
        return;
    }
    for (int i = 0; i < toolkit::kToolkitLabelCount; ++i)
        for (const char* language : toolkit::Localization::kLanguages) {
            const std::string* text = table.Find(toolkit::kToolkitLabelKeys[i], language);
            // An empty text counts as a missing one.
            if (!text || text->empty())
                r.problems.push_back(std::string(toolkit::kToolkitLabelsPath) + ": no " + language +
                                     " text for \"" + toolkit::kToolkitLabelKeys[i] + "\"");
        }
}

}  // namespace

int CheckContent(const CommandLine& cl, std::ostream& out) {
    engine::EngineOptions options = cl.options;
    // Overrides any --settings path, so the check runs on a store in memory and not on saved
    // settings.
    options.settingsPath = ":memory:";
    engine::Engine engine(options, std::make_unique<engine::NullBackend>());
    Report r;
    fs::path content = options.content;
    if (!fs::exists(content / "build.json")) {
        out << ShownPath(content / "build.json") << ": missing\n";
        return 1;
    }
    engine::SceneManager& scenes = engine.GetScenes();
    // This assigns rather than appends, so it must come before every check that adds a problem.
    r.problems = scenes.BuildListErrors();
    if (scenes.BuildList().empty())
        r.problems.push_back("build.json: no scenes");
    // First, while no scene has loaded a picture: a bad .meta is told once, at the first load.
    CheckPictures(content, engine.GetAssets(), cl.deep, r);
    for (const std::string& name : scenes.BuildList())
        if (!name.empty())
            CheckScene(name, scenes, r);

    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(content))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string relative = fs::relative(file, content).generic_string();
        // The build list and its scenes were handled above. The test looks at the start of the
        // path: "scenes/Menu.json" is skipped, "data/scenes/a.json" is not.
        if (relative == "build.json" || relative.rfind("scenes/", 0) == 0)
            continue;
        CheckDataFile(relative, engine.GetAssets(), scenes, r);
    }
    // Needs the finished labelKeys, so it comes after the scenes and the data files.
    CheckLanguages(content, r);
    r.stories = CheckStories(content, engine.GetAssets(), r.problems);
    LintStories(content, engine.GetAssets(), r.problems);
    CheckStringTables(content, r);
    CheckToolkitLabels(content, r);

    // Notes are printed whether or not there are problems, and leave the exit code alone.
    for (auto& n : r.notes)
        out << ShownLine(content, n) << "\n";
    for (auto& p : r.problems)
        out << ShownLine(content, p) << "\n";
    if (!r.problems.empty()) {
        out << r.problems.size() << " problems in " << ShownPath(content) << "\n";
        return 1;
    }
    out << "content ok: " << r.scenes << " scenes, " << r.templates << " templates, " << r.assets
        << " data assets, " << r.languages << " languages, " << r.stories << " story files, "
        << r.labelKeys.size() << " label keys\n";
    return 0;
}
