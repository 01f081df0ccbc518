#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// A file's whole content; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The story files that the Flowchart components of a scene's JSON name, in the order they stand.
void CollectSources(const nlohmann::json& scene, std::vector<std::string>& out);
