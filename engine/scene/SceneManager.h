#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Scene;
class SceneBuilder;
class Services;
class Template;

enum class LoadMode { Single, Additive };

/// A scene loading in the background; its progress is readable every frame.
class AsyncOperation {
  public:
    AsyncOperation();
    ~AsyncOperation();

    /// 0..1; 1 once the scene is active.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

  private:
    friend class SceneManager;
    std::string name_;
    int index_ = -1;
    LoadMode mode_ = LoadMode::Single;
    float progress_ = 0;
    bool done_ = false;
    std::unique_ptr<nlohmann::json> data_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneBuilder> builder_;
    size_t nextRoot_ = 0;
    size_t total_ = 1;
};

/// The build list, the loaded scenes and the objects kept alive across loads.
class SceneManager {
  public:
    /// services: handed to every scene's components; not owned, outlives the manager.
    SceneManager(std::filesystem::path contentRoot, const Services& services);
    ~SceneManager();

    const Services& GetServices() const { return services_; }

    /// At the end of the frame.
    void LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Null, with a log line, when the scene is not in the build list.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);

    /// Carries out the loads asked for; the frame loop calls it last.
    void ProcessPending();
    void UnloadAll();

    /// The scene loaded last, not counting scenes added on top.
    Scene* ActiveScene() const;
    /// In load order, without the scene of kept objects.
    std::vector<Scene*> LoadedScenes() const;
    /// Whether a comes after b in hierarchy order over the loaded scenes (kept ones last); allocates nothing.
    bool IsLaterInHierarchy(const SceneObject& a, const SceneObject& b) const;
    Scene& KeptScene() { return *kept_; }
    /// Keeps a root object (and its subtree) alive across scene loads.
    void KeepAlive(SceneObject& object);

    /// The first active object with this name, in hierarchy order over the loaded scenes, kept ones last.
    SceneObject* Find(std::string_view name) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitObjects(
            [&](const SceneObject& o) {
                for (auto& c : o.Components())
                    if (auto* t = dynamic_cast<T*>(c.get()))
                        found.push_back(t);
            },
            includeInactive);
        return found;
    }
    /// The first of FindObjectsOfType; allocates nothing.
    template <class T>
    T* FindObjectOfType() const {
        T* first = nullptr;
        VisitObjects(
            [&](const SceneObject& o) {
                for (auto& c : o.Components())
                    if (!first)
                        first = dynamic_cast<T*>(c.get());
            },
            false);
        return first;
    }

    /// Every object in hierarchy order over the loaded scenes, kept ones last.
    template <class F>
    void VisitObjects(F&& f, bool includeInactive = true) const {
        ForEachScene([&](const Scene& s) {
            for (auto& root : RootsOf(s))
                root->Visit(f, includeInactive);
        });
    }

    /// A new empty object at the root of the active scene.
    SceneObject& CreateObject(std::string name);
    /// A copy of a template, under parent or at the root of the active scene; it gets its calls at once.
    SceneObject* Instantiate(const Template& t, SceneObject* parent = nullptr);

    /// Scene names by build index; empty where build.json names none or one that may not be loaded.
    const std::vector<std::string>& BuildList() const { return build_; }
    /// What was wrong with build.json, one line each.
    const std::vector<std::string>& BuildListErrors() const { return buildErrors_; }
    int BuildIndexOf(std::string_view name) const;
    std::filesystem::path SceneFile(std::string_view name) const;

    /// Raised after a scene's objects have had their load calls.
    Event<Scene&> sceneLoaded;

  private:
    void BuildListError(const std::string& error);
    std::shared_ptr<AsyncOperation> Request(std::string_view name, int index, LoadMode mode);
    bool Advance(AsyncOperation& op, size_t budget);
    void Activate(AsyncOperation& op);
    /// Where new root objects go: the active scene, else the scene of kept objects.
    Scene& RootScene();
    /// The loaded scenes in load order, then the scene of kept objects; allocates nothing.
    template <class F>
    void ForEachScene(F&& f) const {
        for (auto& s : scenes_)
            f(*s);
        f(*kept_);
    }
    static const std::vector<std::unique_ptr<SceneObject>>& RootsOf(const Scene& s);

    std::filesystem::path root_;
    const Services& services_;
    std::vector<std::string> build_;
    std::vector<std::string> buildErrors_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    std::deque<std::shared_ptr<AsyncOperation>> immediate_;
    std::deque<std::shared_ptr<AsyncOperation>> background_;
};

}  // namespace engine
