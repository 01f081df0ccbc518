#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// RFC 4180: fields separated by commas, rows by CRLF or LF; a field with a comma, a quotation mark or a
/// line break is quoted, its quotation marks doubled. False on a bad file, with the reason as
/// "LINE:COLUMN: message". rowLines, when given, gets the line each row begins on.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& why,
              std::vector<int>* rowLines = nullptr);
/// One row, CRLF-terminated, quoting where needed (also a field that begins with a byte-order mark).
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace toolkit
