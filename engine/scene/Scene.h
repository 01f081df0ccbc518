#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Services;

/// A loaded scene: its root objects in order.
class Scene {
  public:
    /// services: what the engine hands this scene's components; not owned, outlives the scene.
    Scene(std::string name, int buildIndex, const Services* services = nullptr)
        : name_(std::move(name)), buildIndex_(buildIndex), services_(services) {}
    ~Scene();

    const std::string& Name() const { return name_; }
    /// -1 for scenes outside the build list (the scene of objects kept alive).
    int BuildIndex() const { return buildIndex_; }
    /// Objects of a running scene get the engine's calls.
    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }

    /// The engine's services; asserts that the scene belongs to a running engine.
    const Services& GetServices() const;
    /// Null for a scene outside an engine.
    const Services* FindServices() const { return services_; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject& AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
    /// "Root/Child/Grandchild".
    SceneObject* FindPath(std::string_view path) const;

  private:
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    const Services* services_;
    bool running_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
