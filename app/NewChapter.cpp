/*
 * Makes a new chapter in the content folder by copying the scene of an existing one and adding the
 * chapter to the lists that name it. RunNew fills a Chapter: Load reads the build list, the
 * catalogue, a scene to start from and the language files, and Refused looks for anything that
 * already has the name. Only then are the changes made in memory and the resulting files written
 * one after another. Load must come before Refused, which indexes the lists it has checked.
 */
#include "app/NewChapter.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/ChapterCheck.h"
#include "app/CommandLine.h"
#include "app/ShownPath.h"
#include "app/StoryFiles.h"
#include "engine/scene/SceneFile.h"
#include "game/start/GameTexts.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"

namespace fs = std::filesystem;
// Ordered, so that the files keep their authors' order of keys.
using json = nlohmann::ordered_json;

namespace {

/// The chapter's first line in each table language, in the order of Localization::kLanguages.
constexpr const char* kFirstLine[] = {
    "Aquí empieza un capítulo nuevo, {$PlayerName}.",
    "A new chapter begins here, {$PlayerName}.",
    "Aqui começa um capítulo novo, {$PlayerName}.",
    "บทใหม่เริ่มต้นขึ้นที่นี่แล้วนะ {$PlayerName}",
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The name goes unescaped into file paths, story text and XML, so this rule must stay strict
// enough to keep out separators, quotes and angle brackets.
bool IsName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::isalpha(static_cast<unsigned char>(name[0])) &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// A JSON file as its author indented it, so that an added entry is the only change.
std::string Dumped(const json& j, const std::string& original) {
    size_t line = original.find('\n');
    // Counts the spaces that open the second line: in "{\n    \"scenes\"" the newline is at 1 and
    // the first other character at 6, so the indent is 6 - 1 - 1 = 4. A text without a newline
    // gets 2. The clamp brings a tab-indented file, which counts 0, to 1, and the huge number that
    // arises when nothing but spaces follows the newline to 8.
    size_t indent = line == std::string::npos ? 2 : original.find_first_not_of(' ', line + 1) - line - 1;
    std::string text = j.dump(static_cast<int>(std::clamp<size_t>(indent, 1, 8)));
    return original.ends_with('\n') ? text + "\n" : text;
}

/// Written beside and moved into place, so that a file is either as it was or whole.
bool Write(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::path partial = file;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << text;
        // The flush brings out write errors before the old file is replaced. The block then closes
        // the stream, so that the rename works on a closed file.
        if (!out.flush()) {
            std::cerr << "velbrin: cannot write " << ShownPath(file) << "\n";
            return false;
        }
    }
    fs::rename(partial, file, ec);
    if (ec)
        std::cerr << "velbrin: cannot write " << ShownPath(file) << ": " << ec.message() << "\n";
    return !ec;
}

// All that a run reads and changes, held in memory until the files are written. buildText and
// catalogueText are the files as they were read; Dumped takes the indentation from them. languages
// pairs each language file with its whole text.
struct Chapter {
    std::string name, id, langKey;
    /// The object that ends the chapter when it is shown.
    std::string endPanel;
    fs::path content;
    json build, catalogue, scene;
    std::string buildText, catalogueText;
    fs::path catalogueFile;
    std::vector<std::pair<fs::path, std::string>> languages;
};

/// The catalogue the menu lists chapters from: the one data asset of its type.
bool FindCatalogue(Chapter& c) {
    for (auto& entry : fs::recursive_directory_iterator(c.content / "data")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::string text = ReadFile(entry.path()).value_or("");
        json j = json::parse(text, nullptr, false);
        // is_object has to come first, since indexing another kind of value by key throws. The
        // json() default lets a type that is not a string compare as unequal instead of throwing.
        if (j.is_object() && j.value("type", json()) == "ChapterScriptables" && j["Chapter"].is_array()) {
            c.catalogue = std::move(j);
            c.catalogueText = std::move(text);
            c.catalogueFile = entry.path();
            return true;
        }
    }
    std::cerr << "velbrin: no chapter catalogue (a data asset of type ChapterScriptables) in "
              << ShownPath(c.content / "data") << "\n";
    return false;
}

/// The scene of the catalogue's last chapter, made the new chapter's: its story, saves and end panel.
bool SceneFromLastChapter(Chapter& c) {
    // Goes backwards from the newest chapter and passes over those whose scene does not read or
    // has no story or no end panel, so an unfinished last chapter does not prevent making another.
    for (auto it = c.catalogue["Chapter"].rbegin(); it != c.catalogue["Chapter"].rend(); ++it) {
        if (!it->is_object() || !(*it)["chapterName"].is_string())
            continue;
        fs::path file = c.content / "scenes" / ((*it)["chapterName"].get<std::string>() + ".json");
        std::string text = ReadFile(file).value_or("");
        nlohmann::json data;
        std::string unread;
        if (!engine::SceneBuilder::ParseJson(text, file.string(), data, unread))
            continue;
        ChapterScene scene = ChapterSceneOf(data);
        if (scene.sources.empty() || scene.endPanels.empty())
            continue;
        // The text is parsed again into the ordered type, because data, read for the checks, does
        // not keep the order of keys.
        c.scene = json::parse(text);
        c.endPanel = scene.endPanels.front();
        return true;
    }
    std::cerr
        << "velbrin: no chapter of the catalogue has a scene with a story and an end panel to start from\n";
    return false;
}

// Visits the whole tree, so components of nested objects are changed too. For the name "Night"
// with the id "night", a Flowchart gets "story/Night.story" and a ChapterManager the key
// "save_datanight"; a shared key would mix this chapter's saves with those of the chapter it was
// copied from.
void MakeTheScenesOwn(json& j, const Chapter& c) {
    if (j.is_object() && j.contains("components") && j["components"].is_array())
        for (json& component : j["components"]) {
            std::string type = component.value("type", "");
            if (type == "Flowchart")
                component["source"] = "story/" + c.name + ".story";
            else if (type == "ChapterManager")
                component["savekey"] = "save_data" + c.id;
            else if (type == "RepeterManager")
                component["scene"] = "Menu";
        }
    if (j.is_object() || j.is_array())
        for (auto& value : j)
            MakeTheScenesOwn(value, c);
}

// The call that fills PlayerName stands before the line that refers to it, and the end panel is
// switched on last. The line's identifier, such as "night.001", is the one Table looks for.
std::string Story(const Chapter& c) {
    return "// " + c.name + ": a new chapter. Its title is the key " + c.langKey +
           " of Resources/Languages/*.xml;\n"
           "// after editing the lines, `velbrin localise export " +
           c.name + "` brings its string table up to date.\n@flowchart " + c.id +
           "\n@var PlayerName = \"\"\n\n== Start\n$PlayerName = call ChapterManager.GetUserName\n: " +
           kFirstLine[0] + "   #" + c.id + ".001\n@active " + c.endPanel + " true\n";
}

/// The story's table with the first line translated, each translation made from the authored text.
std::string Table(const Chapter& c, const std::string& story) {
    toolkit::Flowchart f;
    f.LoadStory(story, nullptr);
    toolkit::StringTable table;
    for (auto& t : f.LocalizedTexts()) {
        auto& e = table.Add(t.id);
        e.description = t.description;
        for (size_t l = 0; l < std::size(toolkit::Localization::kLanguages); ++l) {
            std::string language = toolkit::Localization::kLanguages[l];
            // Only the first line has ready translations; another text would get the authored one
            // in each language. kFirstLine needs an entry for each of kLanguages, as both are
            // indexed by l.
            e.columns[language] = t.id == c.id + ".001" ? kFirstLine[l] : t.authored;
            if (l > 0)
                e.columns[language + "_hash"] = toolkit::Localization::Hash(t.authored);
        }
    }
    return table.WriteText();
}

/// Whatever already holds the name refuses it: nothing is written over.
bool Refused(const Chapter& c) {
    // Prints the reason and returns true, so that each check can report and refuse in one
    // statement.
    auto taken = [&](const std::string& why) {
        std::cerr << "velbrin: cannot make chapter " << c.name << ": " << why << "\n";
        return true;
    };
    const json& scenes = c.build["scenes"];
    if (std::find(scenes.begin(), scenes.end(), json(c.name)) != scenes.end())
        return taken("the build list has a scene of that name");
    for (const json& entry : c.catalogue["Chapter"])
        if (entry.is_object() && entry.value("chapterName", json()) == c.name)
            return taken("the catalogue has a chapter of that name");
    // Names are compared with their case above, but "Night" and "NIGHT" share the id "night", and
    // so the string table and the title key. The checks from here on catch such a pair.
    for (const fs::path& file :
         {c.content / "scenes" / (c.name + ".json"), c.content / "story" / (c.name + ".story"),
          c.content / toolkit::StringTable::PathOf(c.id)})
        if (fs::exists(file))
            return taken(ShownPath(file) + " is there");
    for (auto& [file, text] : c.languages)
        if (text.find("key=\"" + c.langKey + "\"") != std::string::npos)
            return taken(ShownPath(file) + " has the key " + c.langKey);
    return false;
}

bool Load(Chapter& c) {
    c.buildText = ReadFile(c.content / "build.json").value_or("");
    c.build = json::parse(c.buildText, nullptr, false);
    if (!c.build.is_object() || !c.build["scenes"].is_array()) {
        std::cerr << ShownPath(c.content / "build.json") << ": expected {\"scenes\": [...]}\n";
        return false;
    }
    if (!FindCatalogue(c) || !SceneFromLastChapter(c))
        return false;
    for (const std::string& language : GameLanguages()) {
        fs::path file = c.content / "Resources" / "Languages" / (language + ".xml");
        auto text = ReadFile(file);
        // The closing tag is looked for now because RunNew inserts the title at its position,
        // after other files have already been written.
        if (!text || text->rfind("</language>") == std::string::npos) {
            std::cerr << ShownPath(file) << ": missing, or no </language> to add the title before\n";
            return false;
        }
        c.languages.emplace_back(file, *text);
    }
    return true;
}

}  // namespace

// Expects two arguments, the word "chapter" and the name. Returns 2 for a wrong word or name, and
// 1 when the content cannot be used, the name is taken or a write fails.
int RunNew(const CommandLine& cl) {
    if (cl.arguments[0] != "chapter") {
        std::cerr << "velbrin: new makes a chapter: velbrin new chapter NAME\n";
        return 2;
    }
    Chapter c;
    c.name = cl.arguments[1];
    c.id = Lower(c.name);
    c.langKey = "chapter_" + c.id;
    c.content = cl.options.content;
    if (!IsName(c.name)) {
        std::cerr << "velbrin: a chapter's name is a letter, then letters, digits or _ (it names its scene "
                     "and files): not \""
                  << c.name << "\"\n";
        return 2;
    }
    if (!Load(c) || Refused(c))
        return 1;

    MakeTheScenesOwn(c.scene, c);
    c.build["scenes"].push_back(c.name);
    c.catalogue["Chapter"].push_back(
        {{"chapterName", c.name}, {"langKey", c.langKey}, {"isAvailable", true}});
    std::string story = Story(c);
    // The chapter's own files come before the lists that refer to them. Since the first failed
    // write ends the run, the build list and the catalogue are not changed to name a scene that
    // could not be written.
    std::vector<std::pair<fs::path, std::string>> files = {
        {c.content / "scenes" / (c.name + ".json"), c.scene.dump(1) + "\n"},
        {c.content / "story" / (c.name + ".story"), story},
        {c.content / toolkit::StringTable::PathOf(c.id), Table(c, story)},
        {c.content / "build.json", Dumped(c.build, c.buildText)},
        {c.catalogueFile, Dumped(c.catalogue, c.catalogueText)},
    };
    // The title goes in just before the last closing tag, and is the chapter's name in each
    // language until someone translates it.
    for (auto& [file, text] : c.languages)
        files.emplace_back(file, text.insert(text.rfind("</language>"),
                                             "  <text key=\"" + c.langKey + "\">" + c.name + "</text>\n"));
    for (auto& [file, text] : files) {
        if (!Write(file, text))
            return 1;
        std::cout << ShownPath(file) << "\n";
    }
    std::cout << "chapter " << c.name << " made: its title is the key " << c.langKey
              << " in each language; its story starts in "
              << ShownPath(c.content / "story" / (c.name + ".story")) << "\n";
    return 0;
}
