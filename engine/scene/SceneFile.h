#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace engine {

class Assets;
class Scene;
class SceneObject;
class Template;

/// Builds objects from scene and template data. No engine calls run while building; problems are
/// collected as one line each ("file: place: reason") and the faulty part is left out.
class SceneBuilder : public LoadContext {
  public:
    /// file names the data in messages; scene (may be null) resolves paths of scene references; assets
    /// loads the assets that fields name (not owned).
    SceneBuilder(std::string file, const Scene* scene, Assets& assets);

    std::unique_ptr<SceneObject> Build(const nlohmann::json& object, const std::string& parentPlace = "");
    /// Resolves the references collected while building; call once everything is built.
    void Resolve();

    /// Paths then resolve within this object tree instead of the scene.
    void SetTemplateRoot(SceneObject* root) { templateRoot_ = root; }
    const std::vector<std::string>& Errors() const { return errors_; }
    /// Objects built so far, subtrees included.
    size_t Built() const { return built_; }

    void Defer(std::function<std::string()> fixup) override;
    SceneObject* FindObject(std::string_view path) override;
    std::shared_ptr<Asset> LoadAsset(std::string_view path, std::string& error) override;

    /// Number of objects in a tree of object data.
    static size_t CountObjects(const nlohmann::json& object);
    /// Reads a file as JSON; false with a one-line error.
    /// JSON deeper than this is refused: every reader of the tree walks it recursively.
    static constexpr int kMaxJsonDepth = 200;
    /// Parses text as JSON; false with "shownName: reason at line N" when it does not parse or nests too
    /// deep.
    static bool ParseJson(std::string_view text, const std::string& shownName, nlohmann::json& out,
                          std::string& error);
    static bool ReadJson(const std::filesystem::path& file, const std::string& shownName, nlohmann::json& out,
                         std::string& error);

  private:
    void Error(const std::string& place, const std::string& reason);
    void BuildComponents(SceneObject& o, const nlohmann::json& list, const std::string& place);
    std::string ReadField(const FieldInfo& field, void* self, const nlohmann::json& value);

    std::string file_;
    const Scene* scene_;
    Assets& assets_;
    SceneObject* templateRoot_ = nullptr;
    std::vector<std::pair<std::string, std::function<std::string()>>> fixups_;
    std::string currentPlace_;
    std::vector<std::string> errors_;
    size_t built_ = 0;
};

/// A copy of a template's objects, its references resolved within the copy; problems go to the log.
std::unique_ptr<SceneObject> BuildTemplate(const Template& t, Assets& assets);

}  // namespace engine
