#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"

/// The command line of `velbrin`: a command, its arguments and the shared flags.
struct CommandLine {
    std::string command;
    std::vector<std::string> arguments;
    engine::EngineOptions options;
    /// Where screenshots go; empty: no drawing backend for scripted runs.
    std::filesystem::path screenshots;
    std::optional<std::string> window;
    /// 0..1: the share of advert loads that the ad network stand-in fills.
    std::optional<float> adsFill;
    bool help = false;
    std::string error;

    static CommandLine Parse(int argc, char** argv);
    static const char* Usage();
};
