#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

namespace engine {

class Services;

/// Project assets by path below the content folder, loaded once and kept for the whole run.
class Assets {
  public:
    using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                        const std::string& path, std::string& error)>;

    /// services: handed to every asset loaded here (not owned; may be null).
    explicit Assets(std::filesystem::path contentRoot, const Services* services = nullptr);

    /// The shared asset at path, or null with a one-line error.
    std::shared_ptr<Asset> Load(std::string_view path, std::string& error);
    /// The same; failures are logged.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::string error;
        auto typed = std::dynamic_pointer_cast<T>(Load(path, error));
        if (!typed)
            LogFailure(path, error);
        return typed;
    }
    const std::filesystem::path& Root() const { return root_; }

    /// How files with an extension (".png") become assets.
    static void RegisterLoader(std::string extension, Loader loader);

  private:
    std::shared_ptr<Asset> LoadJson(const std::filesystem::path& file, const std::string& path,
                                    std::string& error);
    void LogFailure(std::string_view path, const std::string& error);
    std::filesystem::path root_;
    const Services* services_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded_;
};

/// Registers a loader while a layer's library is loaded.
struct AssetLoaderRegistration {
    AssetLoaderRegistration(std::string extension, Assets::Loader loader) {
        Assets::RegisterLoader(std::move(extension), std::move(loader));
    }
};

}  // namespace engine
