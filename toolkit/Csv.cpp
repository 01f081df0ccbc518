/*
 * Reads CSV text into rows of fields and writes a row of fields back as CSV text. The reader goes
 * through the text once, byte by byte, and keeps its state in two flags: quoted while inside
 * quotation marks, wasQuoted once the current field has had an opening mark. When it fails, the
 * rows finished before the bad one stay in rows.
 */
#include "toolkit/Csv.h"

namespace toolkit {

bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& why) {
    rows.clear();
    // A leading UTF-8 byte order mark would otherwise join the first field, and a quotation mark
    // right after it would be refused.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> row;
    std::string field;
    bool quoted = false, wasQuoted = false;
    size_t i = 0;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
    };
    while (i < text.size()) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled mark is one literal mark: "a""b" reads as a"b. Any other mark inside
                // quotes closes the field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                quoted = false;
                ++i;
                continue;
            }
            field += c;
            ++i;
            continue;
        }
        if (c == '"') {
            if (!field.empty() || wasQuoted) {
                why =
                    "row " + std::to_string(rows.size() + 1) + ": a quotation mark inside an unquoted field";
                return false;
            }
            quoted = wasQuoted = true;
            ++i;
        } else if (c == ',') {
            endField();
            ++i;
        } else if (c == '\r' || c == '\n') {
            // An empty line therefore gives a row with one empty field, not a row without fields.
            endField();
            rows.push_back(std::move(row));
            row.clear();
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else {
            if (wasQuoted) {
                why = "row " + std::to_string(rows.size() + 1) + ": text after a closing quotation mark";
                return false;
            }
            field += c;
            ++i;
        }
    }
    if (quoted) {
        why = "row " + std::to_string(rows.size() + 1) + ": a quoted field is not closed";
        return false;
    }
    // Takes in a last row without a line break. wasQuoted covers a final "" whose field is empty;
    // text ending in a line break adds no extra row.
    if (!field.empty() || !row.empty() || wasQuoted) {
        endField();
        rows.push_back(std::move(row));
    }
    return true;
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k)
            out += ',';
        const std::string& f = fields[k];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

}  // namespace toolkit
