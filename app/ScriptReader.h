#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/HarnessCommand.h"

/// A script line read: its command and the arguments after the command's name.
struct ScriptLine {
    const HarnessCommand* command = nullptr;
    ScriptArgs args;
};

/// Reads one line of a script: nothing for a blank or comment line; a ScriptError for an unknown command or
/// missing arguments.
std::optional<ScriptLine> ReadScriptLine(std::string_view text);

/// The command list for the usage text, one command a line.
std::string HarnessUsage();
