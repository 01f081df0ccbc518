/*
 * Reads CSV text into rows of fields and writes one row back as text. ParseCsv scans the text
 * once, with its small lambdas closing fields and rows and keeping the position for error
 * messages. On failure it returns false with "line:column: message" in why, and rows keeps those
 * finished before the error. CsvRow quotes just the fields that would otherwise be misread.
 */
#include "toolkit/Csv.h"

namespace toolkit {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& why,
              std::vector<int>* rowLines) {
    rows.clear();
    if (rowLines)
        rowLines->clear();
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> row;
    std::string field;
    // wasQuoted outlasts the closing mark until the field ends. It tells an empty quoted field
    // from no field at all and lets text after the closing mark be refused.
    bool quoted = false, wasQuoted = false;
    size_t i = 0;
    // Where the scan is, and where the row and the open quotation mark began, as an editor counts them.
    int line = 1, column = 1, rowLine = 1, quoteLine = 0, quoteColumn = 0;
    auto fail = [&](int l, int c, const std::string& message) {
        why = std::to_string(l) + ":" + std::to_string(c) + ": " + message;
        return false;
    };
    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no guaranteed content, so it is cleared before the next field.
        field.clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        if (rowLines)
            rowLines->push_back(rowLine);
    };
    // Moves i, which must not pass the end, and keeps line and column with it. CR LF counts as one
    // line break, at the LF, and UTF-8 continuation bytes (10xxxxxx) add no column, so "é" is one
    // column wide.
    auto step = [&](size_t n) {
        for (size_t k = 0; k < n; ++k, ++i) {
            bool lineBreak =
                text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
            if (lineBreak) {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
    };
    while (i < text.size()) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled mark stands for one: "q""q" reads as q"q.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    step(2);
                    continue;
                }
                quoted = false;
                step(1);
                continue;
            }
            field += c;
            step(1);
            continue;
        }
        if (c == '"') {
            if (!field.empty() || wasQuoted)
                return fail(line, column, "a quotation mark inside an unquoted field");
            quoted = wasQuoted = true;
            quoteLine = line;
            quoteColumn = column;
            step(1);
        } else if (c == ',') {
            endField();
            step(1);
        } else if (c == '\r' || c == '\n') {
            endRow();
            // CR LF is passed in one go, or the LF would end a second, empty row. rowLine is set
            // only afterwards, when line already counts the break.
            step((c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1);
            rowLine = line;
        } else {
            if (wasQuoted)
                return fail(line, column, "text after a closing quotation mark");
            field += c;
            step(1);
        }
    }
    // Reported where the mark was opened, as the end of the text would not help to find it.
    if (quoted)
        return fail(quoteLine, quoteColumn, "this quotation mark is not closed");
    // Ends a last row that has no line break. Text that ends in a break adds no extra row, while
    // "a," still gets its empty second field because row is not empty.
    if (!field.empty() || !row.empty() || wasQuoted)
        endRow();
    return true;
}

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k)
            out += ',';
        const std::string& f = fields[k];
        // A field that begins with a byte-order mark is quoted: at the start of a file a reader drops the
        // mark.
        if (f.find_first_of(",\"\r\n") == std::string::npos && !f.starts_with(kByteOrderMark)) {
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
