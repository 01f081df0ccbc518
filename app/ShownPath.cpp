/*
 * Turns a file's path into the form a report prints, and swaps the content-relative file at the
 * head of a report line for that form.
 */
#include "app/ShownPath.h"

namespace fs = std::filesystem;

std::string ShownPath(const fs::path& file) {
    std::error_code ec;
    fs::path absolute = fs::weakly_canonical(fs::absolute(file, ec), ec);
    fs::path here = fs::current_path(ec);
    fs::path relative = absolute.lexically_relative(here);
    // From /w, /w/content/a.story prints as content/a.story; from /w/build the relative path would
    // begin with "..", so the absolute one is returned.
    if (!ec && !relative.empty() && *relative.begin() != "..")
        return relative.generic_string();
    return absolute.generic_string();
}

std::string ShownLine(const fs::path& content, const std::string& line) {
    size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0)
        return line;
    std::string file = line.substr(0, colon);
    std::error_code ec;
    if (file.find(' ') != std::string::npos || fs::path(file).is_absolute() ||
        !fs::is_directory((content / file).parent_path(), ec))
        return line;
    return ShownPath(content / file) + line.substr(colon);
}
