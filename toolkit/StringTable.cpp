/*
 * Keeps a flowchart's translations as a list of entries, filled from CSV text and written back in
 * a fixed column order. Read loads the file and hands its text to ReadText, which checks the
 * header, then adds one entry per row. Cells are kept by the column name in the header, so files
 * may order the columns after the id freely. Lookups walk the list from the front, and the
 * pointers and references they give hold only until entries changes.
 */
#include "toolkit/StringTable.h"

#include <fstream>
#include <sstream>

#include "engine/scene/ContentPath.h"
#include "toolkit/Csv.h"
#include "toolkit/Localization.h"

namespace toolkit {

std::string StringTable::PathOf(std::string_view flowchartId) {
    return "story/lang/" + std::string(flowchartId) + ".csv";
}

std::optional<std::filesystem::path> StringTable::FileOf(const std::filesystem::path& contentRoot,
                                                         std::string_view flowchartId) {
    return engine::PathInside(contentRoot / "story" / "lang", std::string(flowchartId) + ".csv");
}

std::vector<std::string> StringTable::Header() {
    std::vector<std::string> h = {"id", "description"};
    for (const char* l : Localization::kLanguages)
        h.push_back(l);
    // Starts at 1 because the first language is the authored text, from which the hashes of the
    // others are made.
    for (size_t i = 1; i < std::size(Localization::kLanguages); ++i)
        h.push_back(std::string(Localization::kLanguages[i]) + "_hash");
    return h;
}

bool StringTable::Read(const std::filesystem::path& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), why);
}

bool StringTable::ReadText(std::string_view text, std::string& why) {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    if (!ParseCsv(text, rows, why, &lines))
        return false;
    // Returns false so that a check can set the reason and leave in one statement; fail(3, "x")
    // gives "3:1: x".
    auto fail = [&](int line, const std::string& message) {
        why = std::to_string(line) + ":1: " + message;
        return false;
    };
    if (rows.empty())
        return fail(1, "no header row");
    const auto& header = rows[0];
    if (header.empty() || header[0] != "id")
        return fail(lines[0], "the first column is not \"id\"");
    entries.clear();
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // A blank line arrives as one empty field and is no entry.
        if (row.size() == 1 && row[0].empty())
            continue;
        // A longer row would index past the header below. A shorter one is accepted: its missing
        // columns stay out of the map, so Find gives null for them.
        if (row.size() > header.size())
            return fail(lines[r], "this row has more fields than the header (" + std::to_string(row.size()) +
                                      ", not " + std::to_string(header.size()) + ")");
        if (Get(row[0]))
            return fail(lines[r], "identifier " + row[0] + " is there twice");
        Entry& e = Add(row[0]);
        for (size_t c = 1; c < row.size(); ++c) {
            if (header[c] == "description")
                e.description = row[c];
            else
                e.columns[header[c]] = row[c];
        }
    }
    return true;
}

std::string StringTable::Problem(const std::string& shownFile, const std::string& why) {
    // A leading digit marks a reason that has a position: "3:1: x" becomes "FILE:3:1: x", while
    // "cannot be read" becomes "FILE: cannot be read".
    bool placed = !why.empty() && why[0] >= '0' && why[0] <= '9';
    return shownFile + (placed ? ":" : ": ") + why;
}

std::string StringTable::WriteText() const {
    auto header = Header();
    std::string out = CsvRow(header);
    for (const Entry& e : entries) {
        std::vector<std::string> row = {e.id, e.description};
        // Starts at 2, as id and description are already in the row. A column the entry lacks
        // becomes an empty field, which keeps later fields under their headers.
        for (size_t c = 2; c < header.size(); ++c) {
            auto it = e.columns.find(header[c]);
            row.push_back(it == e.columns.end() ? std::string() : it->second);
        }
        out += CsvRow(row);
    }
    return out;
}

const std::string* StringTable::Find(std::string_view id, std::string_view code) const {
    std::string column = Localization::ColumnOf(code);
    for (const Entry& e : entries)
        if (e.id == id) {
            auto it = e.columns.find(column);
            return it == e.columns.end() ? nullptr : &it->second;
        }
    return nullptr;
}

StringTable::Entry* StringTable::Get(std::string_view id) {
    for (Entry& e : entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

StringTable::Entry& StringTable::Add(std::string id) {
    entries.push_back({std::move(id), {}, {}});
    return entries.back();
}

}  // namespace toolkit
