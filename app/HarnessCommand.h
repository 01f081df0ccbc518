#pragma once

#include <span>
#include <string_view>

#include "app/ScriptArgs.h"

class Harness;

/// One command of scripted runs: a row of the table from which both the usage text and the dispatch come.
struct HarnessCommand {
    /// One or two words: "frames", "print tree".
    std::string_view name;
    /// The arguments as the usage shows them; a word in brackets is optional, every other one is required.
    std::string_view syntax;
    std::string_view help;
    void (*run)(Harness& harness, const ScriptArgs& args);
};

/// Every command, in the order the usage lists them.
std::span<const HarnessCommand> HarnessCommands();
