/*
 * Joins a relative path to a root by its text alone: "a/../b.png" becomes root/b.png, while
 * "a/../../b.png" normalises to "../b.png" and is refused, as are empty and rooted paths.
 */
#include "engine/scene/ContentPath.h"

namespace engine {

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                std::string_view relative) {
    std::filesystem::path rel(relative);
    if (relative.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        return {};
    for (const auto& part : rel.lexically_normal())
        if (part == "..")
            return {};
    return root / rel.lexically_normal();
}

}  // namespace engine
