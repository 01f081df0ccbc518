#pragma once

#include <filesystem>
#include <string>

/// A file as the writer's shell names it: relative to the current folder when it lies below it, else
/// absolute, so that an editor's problem matcher opens it from where the command ran.
std::string ShownPath(const std::filesystem::path& file);
/// A report line that begins with a file named relative to the content folder ("story/a.story:3:1: ..."),
/// with that file shown as ShownPath names it; any other line as it is.
std::string ShownLine(const std::filesystem::path& content, const std::string& line);
