#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// A loaded scene: its root objects in order.
class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& Name() const { return name_; }
    /// -1 for scenes outside the build list (the scene of objects kept alive).
    int BuildIndex() const { return buildIndex_; }
    /// Objects of a running scene get the engine's calls.
    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject& AddRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
    /// "Root/Child/Grandchild".
    SceneObject* FindPath(std::string_view path) const;

  private:
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    bool running_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
