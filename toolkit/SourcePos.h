#pragma once

#include <string>

namespace toolkit {

/// A place in a story file; lines and columns count from 1, columns in characters.
struct SourcePos {
    int line = 0;
    int column = 0;
};

/// One problem found in a story file.
struct StoryError {
    SourcePos pos;
    std::string message;
};

/// "FILE:LINE:COL: error: MESSAGE", as editors and build tools read it.
std::string FormatError(const std::string& file, const StoryError& error);

}  // namespace toolkit
