#pragma once

#include <span>
#include <string_view>

struct CommandLine;

/// A subcommand of `velbrin`: one row of the table from which both the usage text and the dispatch come.
struct VelbrinCommand {
    std::string_view name;
    /// Positional arguments as the usage shows them, in order; a word in brackets is optional.
    std::string_view arguments;
    std::string_view help;
    /// The exit status: 0 success, 1 a failed check, 2 a usage or script error.
    int (*run)(const CommandLine& cl);
};

/// Every subcommand, in the order the usage lists them; the first one runs when none is given.
std::span<const VelbrinCommand> VelbrinCommands();
