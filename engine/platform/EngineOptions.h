#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// What the engine is started with, from the command line.
struct EngineOptions {
    std::filesystem::path content = "content";
    /// Empty: the player's data folder.
    std::filesystem::path settingsPath;
    /// The device language by its English name ("Thai"); unset: from the environment's locale.
    std::optional<std::string> language;
    /// Local date and time "YYYY-MM-DD HH:MM"; unset: the clock.
    std::optional<std::string> date;
    std::optional<uint64_t> seed;
    /// "google" or "other".
    std::string store = "google";
    /// Seconds per frame; 0 follows the real clock.
    float frameDuration = 0;
};

}  // namespace engine
