/*
 * Joins a story error's file, line, column and message into one text.
 */
#include "toolkit/SourcePos.h"

namespace toolkit {

std::string FormatError(const std::string& file, const StoryError& error) {
    return file + ":" + std::to_string(error.pos.line) + ":" + std::to_string(error.pos.column) +
           ": error: " + error.message;
}

}  // namespace toolkit
