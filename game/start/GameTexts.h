#pragma once

#include <string>
#include <vector>

/// The languages that have tables, by their table names.
const std::vector<std::string>& GameLanguages();
/// The keys that the program itself looks up (besides the label keys set in scenes).
const std::vector<std::string>& ProgramTextKeys();
