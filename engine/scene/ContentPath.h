#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

/// root/relative, or nothing when relative is absolute or would leave root.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace engine
