/*
 * Keeps the string tables of the stories in step with the story files: it writes them, takes
 * translations into them and reports what is missing or out of date. RunLocalise finds the story
 * files, parses them all and passes them to Export, ImportFile or Check. Each of these reads a
 * story's present table with TableOf; the two that write rebuild it with Refreshed first. Beside
 * each translation lies a hash of the authored text it was made from, and comparing that hash with
 * the text of now is how Check finds stale translations.
 */
#include "app/Localise.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/ShownPath.h"
#include "app/StoryFiles.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "toolkit/Csv.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"

namespace fs = std::filesystem;

namespace {

struct Story {
    std::string source;
    std::unique_ptr<toolkit::Flowchart> flowchart;
};

// Replaces the whole file, making its folder first. A file that cannot be opened leaves the stream
// failed, which comes back as false. Binary mode keeps the line ends as they are in text.
bool WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

/// The story files of a scene, or all of them; false with a message when there are none.
bool Sources(const fs::path& content, const std::string& what, std::vector<std::string>& out) {
    if (what == "all") {
        if (fs::exists(content / "story"))
            for (auto& entry : fs::recursive_directory_iterator(content / "story"))
                if (entry.is_regular_file() && entry.path().extension() == ".story")
                    out.push_back(fs::relative(entry.path(), content).generic_string());
        // Directory iteration has no fixed order; sorting gives the same order of stories and
        // messages on each run.
        std::sort(out.begin(), out.end());
    } else {
        auto text = ReadFile(content / "scenes" / (what + ".json"));
        if (!text) {
            std::cerr << "velbrin: no scene " << what << "\n";
            return false;
        }
        // Text that is not JSON arrives in CollectSources as a discarded value, since exceptions
        // are turned off for this parse.
        CollectSources(nlohmann::json::parse(*text, nullptr, false), out);
    }
    if (out.empty())
        std::cerr << "velbrin: no story files for " << what << "\n";
    return !out.empty();
}

/// The parsed stories; false when one does not parse (its problems are printed).
bool Load(const fs::path& content, engine::Assets& assets, const std::vector<std::string>& sources,
          std::vector<Story>& stories) {
    bool ok = true;
    for (const std::string& source : sources) {
        Story s{source, std::make_unique<toolkit::Flowchart>()};
        s.flowchart->source = source;
        // A file that cannot be read is parsed as an empty story. The loop goes on after a
        // problem, so one run prints the problems of all the stories.
        for (auto& e : s.flowchart->LoadStory(ReadFile(content / source).value_or(""), &assets)) {
            std::cerr << toolkit::FormatError(ShownPath(content / source), e) << "\n";
            ok = false;
        }
        stories.push_back(std::move(s));
    }
    return ok;
}

// A story without a table file gets an empty table and ok stays as it was. A file that is there
// but does not read sets ok to false; callers must then stop before writing, or the empty or
// partial table would replace the translations on disk.
toolkit::StringTable TableOf(const fs::path& content, const toolkit::Flowchart& f, bool& ok) {
    toolkit::StringTable table;
    fs::path file = content / toolkit::StringTable::PathOf(f.localizationId);
    std::string why;
    if (fs::exists(file) && !table.Read(file, why)) {
        std::cerr << toolkit::StringTable::Problem(ShownPath(file), why) << "\n";
        ok = false;
    }
    return table;
}

/// The table in the story's order with the authored texts of now; translations and their hashes stay.
toolkit::StringTable Refreshed(const toolkit::Flowchart& f, toolkit::StringTable& old) {
    toolkit::StringTable table;
    for (auto& t : f.LocalizedTexts()) {
        auto& e = table.Add(t.id);
        // The old columns are copied before the authored one is set; the other way round, the old
        // authored text would come back. The hashes come along unchanged, so a line whose text was
        // edited shows up as stale in Check. Identifiers that have left the story are not copied.
        if (auto* before = old.Get(t.id))
            e.columns = before->columns;
        e.description = t.description;
        e.columns[toolkit::Localization::kLanguages[0]] = t.authored;
    }
    return table;
}

int Export(const fs::path& content, std::vector<Story>& stories) {
    int status = 0;
    for (Story& s : stories) {
        bool ok = true;
        toolkit::StringTable old = TableOf(content, *s.flowchart, ok);
        if (!ok) {
            // The failed story's file is left alone and the remaining stories are still exported;
            // the status remembers the failure.
            status = 1;
            continue;
        }
        toolkit::StringTable table = Refreshed(*s.flowchart, old);
        fs::path file = content / toolkit::StringTable::PathOf(s.flowchart->localizationId);
        std::string path = ShownPath(file);
        if (!WriteFile(file, table.WriteText())) {
            std::cerr << "velbrin: cannot write " << path << "\n";
            status = 1;
            continue;
        }
        std::cout << path << ": " << table.entries.size() << " texts\n";
    }
    return status;
}

/// Takes the translations of one file: a whole table, or "ID.LANGUAGE.csv" with the columns id, text.
int ImportFile(const fs::path& content, const fs::path& file, std::vector<Story>& stories) {
    auto text = ReadFile(file);
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    std::string why;
    if (!text || !toolkit::ParseCsv(*text, rows, why, &lines) || rows.empty()) {
        std::cerr << toolkit::StringTable::Problem(ShownPath(file), !text         ? "cannot be read"
                                                                    : why.empty() ? "empty"
                                                                                  : why)
                  << "\n";
        return 1;
    }
    // "intro.english.csv" has the stem "intro.english", which gives the id "intro" and the
    // language "english". "intro.csv" gives the id "intro" and an empty language, which only the
    // whole-table form accepts.
    std::string stem = file.stem().string();
    std::string id = stem.substr(0, stem.find('.'));
    std::string language = stem.find('.') == std::string::npos ? "" : stem.substr(stem.find('.') + 1);
    Story* story = nullptr;
    for (Story& s : stories)
        if (s.flowchart->localizationId == id)
            story = &s;
    if (!story) {
        std::cerr << ShownPath(file) << ": no story with the identifier " << id << "\n";
        return 1;
    }
    bool ok = true;
    // The table is read from disk for each file, so several files for one story add up: each
    // import starts from what the one before it wrote.
    toolkit::StringTable old = TableOf(content, *story->flowchart, ok);
    if (!ok)
        return 1;
    toolkit::StringTable table = Refreshed(*story->flowchart, old);
    auto authoredOf = [&](const std::string& key) -> const std::string* {
        auto* e = table.Get(key);
        return e ? &e->columns[toolkit::Localization::kLanguages[0]] : nullptr;
    };
    int taken = 0, unknown = 0;
    // Puts one translation into the table. An unknown key is reported and counted but does not
    // stop the import, and an empty translation leaves the one already there. translatedFrom is
    // the authored text the translator worked from, or null when the file does not carry it.
    auto take = [&](const std::string& key, const std::string& lang, const std::string& translation,
                    const std::string* translatedFrom) {
        const std::string* authored = authoredOf(key);
        if (!authored) {
            std::cerr << ShownPath(file) << ": " << key << " is not in the story\n";
            ++unknown;
            return;
        }
        if (translation.empty())
            return;
        auto& columns = table.Get(key)->columns;
        columns[lang] = translation;
        // Hashing the translator's own source text matters when the story has changed since: the
        // translation is stored, yet Check still calls it stale. Without that text the authored
        // text of now has to stand for it.
        columns[lang + "_hash"] = toolkit::Localization::Hash(translatedFrom ? *translatedFrom : *authored);
        ++taken;
    };
    const auto& header = rows[0];
    if (header.size() == 2 && header[0] == "id" && header[1] == "text") {
        // The search starts at the second language because the first is the authored one, which
        // comes from the story and must not be overwritten by an import.
        if (std::find(std::begin(toolkit::Localization::kLanguages) + 1,
                      std::end(toolkit::Localization::kLanguages),
                      language) == std::end(toolkit::Localization::kLanguages)) {
            std::cerr << ShownPath(file)
                      << ": the file name names no translated language (ID.english.csv...)\n";
            return 1;
        }
        // A row that is not "id,text" is a slip in the translator's file: none of the file is taken.
        int bad = 0;
        for (size_t r = 1; r < rows.size(); ++r) {
            const auto& row = rows[r];
            // A blank line parses as one empty field and is passed over, not counted as a slip.
            if (row.size() == 1 && row[0].empty())
                continue;
            if (row.size() != 2) {
                std::cerr << ShownPath(file) << ":" << lines[r] << ":1: this row has " << row.size()
                          << (row.size() == 1 ? " field" : " fields") << ", expected 2 (id,text)\n";
                ++bad;
            }
        }
        if (bad) {
            std::cerr << ShownPath(file) << ": nothing imported, " << bad
                      << (bad == 1 ? " row is" : " rows are") << " not id,text\n";
            return 1;
        }
        // This second pass starts only after each row has passed the check above; the size test
        // now skips just the blank lines.
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r].size() == 2)
                take(rows[r][0], language, rows[r][1], nullptr);
    } else {
        toolkit::StringTable given;
        if (!given.ReadText(*text, why)) {
            std::cerr << toolkit::StringTable::Problem(ShownPath(file), why) << "\n";
            return 1;
        }
        for (auto& e : given.entries) {
            // The given table's own authored column says what its translations were made from; a
            // table without that column gives null, and take falls back on the story's text.
            auto from = e.columns.find(toolkit::Localization::kLanguages[0]);
            for (size_t l = 1; l < std::size(toolkit::Localization::kLanguages); ++l) {
                auto it = e.columns.find(toolkit::Localization::kLanguages[l]);
                if (it != e.columns.end())
                    take(e.id, it->first, it->second, from == e.columns.end() ? nullptr : &from->second);
            }
        }
    }
    fs::path written = content / toolkit::StringTable::PathOf(id);
    std::string path = ShownPath(written);
    if (!WriteFile(written, table.WriteText())) {
        std::cerr << "velbrin: cannot write " << path << "\n";
        return 1;
    }
    std::cout << path << ": " << taken << " translations from " << file.filename().string() << "\n";
    // The known translations have been written by now; the status 1 only tells that some keys were
    // not in the story.
    return unknown ? 1 : 0;
}

// Changes no file. A text counts as missing when its entry, its column or the translation itself
// is absent or empty, and only otherwise can it be stale. Either kind makes the status 1, and a
// table that does not read ends the check at once.
int Check(const fs::path& content, std::vector<Story>& stories) {
    int missing = 0, stale = 0;
    for (Story& s : stories) {
        bool ok = true;
        toolkit::StringTable table = TableOf(content, *s.flowchart, ok);
        if (!ok)
            return 1;
        std::string path = ShownPath(content / toolkit::StringTable::PathOf(s.flowchart->localizationId));
        for (auto& t : s.flowchart->LocalizedTexts())
            for (size_t l = 1; l < std::size(toolkit::Localization::kLanguages); ++l) {
                std::string lang = toolkit::Localization::kLanguages[l];
                auto* e = table.Get(t.id);
                // Without an entry there is no map to take an iterator from, so text gets an empty
                // one; the test of e comes first below and keeps it from being compared.
                auto text = e ? e->columns.find(lang) : decltype(e->columns.end()){};
                if (!e || text == e->columns.end() || text->second.empty()) {
                    std::cout << path << ": " << lang << ": missing " << t.id << "\n";
                    ++missing;
                } else if (e->columns[lang + "_hash"] != toolkit::Localization::Hash(t.authored)) {
                    std::cout << path << ": " << lang << ": stale " << t.id
                              << " (the authored text changed)\n";
                    ++stale;
                }
            }
    }
    std::cout << stories.size() << " stories: " << missing << " missing, " << stale
              << " stale translations\n";
    return missing || stale ? 1 : 0;
}

}  // namespace

// Needs at least one argument, the action; the second defaults to "all". Returns 2 for an unknown
// action or when no story files are found, and 1 when a story does not parse or the action fails.
int RunLocalise(const CommandLine& cl) {
    engine::EngineOptions options = cl.options;
    options.settingsPath = ":memory:";
    engine::Engine engine(options, std::make_unique<engine::NullBackend>());
    const fs::path content = options.content;
    const std::string& action = cl.arguments[0];
    std::string what = cl.arguments.size() > 1 ? cl.arguments[1] : "all";
    std::vector<std::string> sources;
    if (action != "export" && action != "import" && action != "check") {
        std::cerr << "velbrin: localise takes export, import or check\n";
        return 2;
    }
    // Only export can be narrowed to a scene. An import finds its story by the identifier in the
    // file name, so it needs all the stories loaded, as the check does.
    if (!Sources(content, action == "export" ? what : "all", sources))
        return 2;
    std::vector<Story> stories;
    if (!Load(content, engine.GetAssets(), sources, stories))
        return 1;
    if (action == "export")
        return Export(content, stories);
    if (action == "check")
        return Check(content, stories);
    std::vector<fs::path> files;
    if (what == "all") {
        // The dot in the stem tells a translator's file from a story's own table:
        // "intro.english.csv" is taken, "intro.csv" is not. With no such file the import does
        // nothing and returns 0.
        if (fs::exists(content / "story" / "lang"))
            for (auto& entry : fs::directory_iterator(content / "story" / "lang"))
                if (entry.path().extension() == ".csv" &&
                    entry.path().stem().string().find('.') != std::string::npos)
                    files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(what);
    }
    int status = 0;
    // A file that fails does not stop the others; the highest status is returned.
    for (const fs::path& f : files)
        status = std::max(status, ImportFile(content, f, stories));
    return status;
}
