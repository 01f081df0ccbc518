#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class Template;

/// Text resources and templates by name below the content folder's Resources/, without extension.
class Resources {
  public:
    /// assets: where templates load; not owned.
    Resources(const std::filesystem::path& contentRoot, Assets& assets);

    /// The text of "Languages/spanish" (a file Languages/spanish.xml, .txt or .json); nothing when missing,
    /// unreadable or outside the folder.
    std::optional<std::string> LoadText(std::string_view name) const;
    std::shared_ptr<Template> LoadTemplate(std::string_view name) const;

  private:
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::filesystem::path root_;
    Assets& assets_;
};

}  // namespace engine
