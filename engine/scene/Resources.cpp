/*
 * Finds files by extensionless name below the Resources folder. Both loaders go through Find,
 * which refuses names that leave the folder and picks the extension; text is then read directly,
 * while templates are loaded through Assets.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Template.h"

namespace engine {

Resources::Resources(const std::filesystem::path& contentRoot, Assets& assets)
    : root_(contentRoot / "Resources"), assets_(assets) {}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) const {
    auto base = PathInside(root_, name);
    if (!base) {
        Log::Info("Resource refused, the name leaves the resource folder: " + std::string(name));
        return {};
    }
    // The first match wins, so a.xml hides a.json. The empty last entry tries the name exactly as
    // given.
    for (const char* ext : {".xml", ".txt", ".json", ""}) {
        std::filesystem::path file = *base;
        file += ext;
        // With an error code, a failed file query counts as no match instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
    auto file = Find(name);
    if (!file)
        return {};
    std::ifstream in(*file, std::ios::binary);
    if (!in)
        return {};
    // An empty file gives an empty string, not an empty optional.
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Template> Resources::LoadTemplate(std::string_view name) const {
    auto file = Find(name);
    if (!file || file->extension() != ".json")
        return nullptr;
    // "Levels/one" becomes "Resources/Levels/one.json", with forward slashes on every platform.
    std::filesystem::path relative = std::filesystem::path("Resources") / std::filesystem::path(name);
    relative += ".json";
    return assets_.Load<Template>(relative.generic_string());
}

}  // namespace engine
