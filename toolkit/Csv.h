#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// RFC 4180: fields separated by commas, rows by CRLF or LF; a field with a comma, a quotation mark or a
/// line break is quoted, its quotation marks doubled. False with a reason (and the row) on a bad file.
bool ParseCsv(std::string_view text, std::vector<std::vector<std::string>>& rows, std::string& why);
/// One row, CRLF-terminated, quoting where needed.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace toolkit
