#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "sdk/games/GamesOptions.h"

struct VelbrinCommand;

/// The command line of `velbrin`: a subcommand of VelbrinCommands(), its arguments and the shared flags.
struct CommandLine {
    const VelbrinCommand* command = nullptr;
    /// The subcommand's positional arguments that were given, in order.
    std::vector<std::string> arguments;
    engine::EngineOptions options;
    /// Where screenshots go; empty: no drawing backend for scripted runs.
    std::filesystem::path screenshots;
    std::optional<std::string> window;
    /// 0..1: the share of advert loads that the ad network stand-in fills.
    std::optional<float> adsFill;
    /// How the game-service stand-in's sign-ins end.
    std::optional<games::SignInOutcome> signIn;
    bool help = false;
    /// play --watch: reload a story file when it is saved.
    bool watch = false;
    /// --version: print the build's version, as the menu shows it.
    bool version = false;
    /// explore: a machine-readable report.
    bool json = false;
    /// check: every picture decoded in full, not only its header.
    bool deep = false;
    /// explore: every line, choice and branch once, instead of every path.
    bool quick = false;
    /// explore: pending translations fail too.
    bool strict = false;
    /// explore: the states the walk may keep before it stops.
    int64_t maxStates = 1'000'000;
    /// Why the command line was refused; empty when it was not.
    std::string error;

    static CommandLine Parse(int argc, const char* const* argv);
    /// The usage text, from the tables of subcommands and of scripted-run commands.
    static std::string Usage();
};
