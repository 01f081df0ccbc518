/*
 * Turns a content path into one shared asset. Load tries its cache, then checks the path, picks
 * the JSON reader or a loader registered for the extension, and fills in path and services before
 * caching the result. Failures return null with an error and are not cached, so a later call tries
 * again. The loader table is shared by the whole process, the cache belongs to one Assets.
 */
#include "engine/scene/Assets.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

std::map<std::string, Assets::Loader>& loaders() {
    // Built on first use, so a registration made during static initialisation finds the table
    // ready whatever the order of the units.
    static std::map<std::string, Assets::Loader> all;
    return all;
}

}  // namespace

// A JSON file is a template ({"template": {...}}) or a data asset ({"type": "IntValue", ...fields}).
std::shared_ptr<Asset> Assets::LoadJson(const std::filesystem::path& file, const std::string& path,
                                        std::string& error) {
    nlohmann::json data;
    if (!SceneBuilder::ReadJson(file, path, data, error))
        return nullptr;
    // Checked before "type", so a file with both is a template. Its JSON is kept as data; no
    // objects are built here.
    if (data.is_object() && data.contains("template")) {
        auto t = std::make_shared<Template>();
        t->object = data["template"];
        return t;
    }
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
        error = path + ": a data asset needs a \"type\"";
        return nullptr;
    }
    std::string typeName = data["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != TypeKind::Asset || !type->createAsset) {
        error = path + ": unknown asset type \"" + typeName + "\"";
        return nullptr;
    }
    std::shared_ptr<Asset> asset = type->createAsset();
    asset->path = path;
    // Removed so that only the asset's own fields reach ReadRecord.
    data.erase("type");
    SceneBuilder builder(path, nullptr, *this);
    std::string err = ReadRecord(*type, type->fromObject(asset.get()), data, builder);
    builder.Resolve();
    if (!err.empty()) {
        error = path + ": " + err;
        return nullptr;
    }
    return asset;
}

Assets::Assets(std::filesystem::path contentRoot, const Services* services)
    : root_(std::move(contentRoot)), services_(services) {}

void Assets::RegisterLoader(std::string extension, Loader loader) {
    // A second loader for the same extension replaces the first.
    loaders()[std::move(extension)] = std::move(loader);
}

std::shared_ptr<Asset> Assets::Load(std::string_view path, std::string& error) {
    // The key is the path as the caller spelled it, not the resolved file.
    if (auto it = loaded_.find(path); it != loaded_.end())
        return it->second;
    auto file = PathInside(root_, path);
    if (!file) {
        error = std::string(path) + ": refused, the path leaves the content folder";
        return nullptr;
    }
    std::string extension = file->extension().string();
    auto loader = loaders().find(extension);
    // ".json" goes to LoadJson even if a loader is registered for it.
    if (extension != ".json" && loader == loaders().end()) {
        error = std::string(path) + ": no loader for this kind of file";
        return nullptr;
    }
    if (!std::filesystem::exists(*file)) {
        error = std::string(path) + ": no such file";
        return nullptr;
    }
    std::shared_ptr<Asset> asset = extension == ".json" ? LoadJson(*file, std::string(path), error)
                                                        : loader->second(*file, std::string(path), error);
    if (!asset)
        return nullptr;
    asset->path = std::string(path);
    asset->services_ = services_;
    // Runs after path and services are set, so the asset can use both here.
    asset->OnLoaded();
    loaded_.emplace(std::string(path), asset);
    return asset;
}

void Assets::LogFailure(std::string_view path, const std::string& error) {
    // An empty error comes from an asset that loaded but failed the cast to the requested type.
    Log::Warning(error.empty() ? std::string(path) + ": not an asset of the expected type" : error);
}

}  // namespace engine
