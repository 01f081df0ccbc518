/*
 * Keeps the build list, the loaded scenes and one extra scene whose objects outlive scene changes.
 * Load calls only check the request and queue an AsyncOperation; ProcessPending later takes it
 * through Advance, which reads the file and builds objects within a budget, and then Activate,
 * which puts the scene in place and starts its objects. Background loads advance one step per
 * ProcessPending call, while immediate ones are finished within it. Objects created at run time go
 * to the first loaded scene, or to the extra scene when none is loaded.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"

namespace engine {

// Advance writes through data_ without a check, so it exists from the start; Activate frees it,
// and the operation must not be advanced after that.
AsyncOperation::AsyncOperation() : data_(std::make_unique<nlohmann::json>()) {}
AsyncOperation::~AsyncOperation() = default;
namespace {
// Objects built per frame by a background load: small scenes arrive in a frame or two.
constexpr size_t kObjectsPerFrame = 64;
}  // namespace

SceneManager::SceneManager(std::filesystem::path contentRoot, const Services& services)
    : root_(std::move(contentRoot)),
      services_(services),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1, &services)) {
    // Running from the start, as this scene never passes through Activate.
    kept_->SetRunning(true);
    nlohmann::json data;
    std::string error;
    // A file that cannot be read or parsed is only logged; a wrong list or scene name is also kept
    // in buildErrors_.
    if (!SceneBuilder::ReadJson(root_ / "build.json", "build.json", data, error)) {
        Log::Info(error);
        return;
    }
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array()) {
        BuildListError("build.json: expected {\"scenes\": [names in build order]}");
        return;
    }
    for (auto& s : data["scenes"]) {
        std::string name = s.is_string() ? s.get<std::string>() : std::string();
        // A scene name is a path below scenes/ like any other resource's, and stays inside the content.
        if (!name.empty() && !PathInside(root_ / "scenes", name + ".json")) {
            BuildListError("build.json: scene \"" + name +
                           "\" is not a file inside the content's scenes folder");
            name.clear();
        }
        // A refused entry stays as an empty name so that later build indexes do not shift: if the
        // second of three is refused, the third is still index 2. Request turns the empty one
        // away.
        build_.push_back(std::move(name));
    }
}

SceneManager::~SceneManager() = default;

void SceneManager::BuildListError(const std::string& error) {
    Log::Info(error);
    buildErrors_.push_back(error);
}

// Gives the first index when a name is listed twice, and -1 when it is absent, which Request
// refuses.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < build_.size(); ++i)
        if (build_[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::filesystem::path SceneManager::SceneFile(std::string_view name) const {
    return root_ / "scenes" / (std::string(name) + ".json");
}

// The range is checked before build_ is indexed. The name passed in serves only the warning; the
// operation takes its name from the build list.
std::shared_ptr<AsyncOperation> SceneManager::Request(std::string_view name, int index, LoadMode mode) {
    if (index < 0 || index >= static_cast<int>(build_.size()) || build_[index].empty()) {
        Log::Warning("Scene '" + std::string(name) +
                     "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = build_[index];
    op->index_ = index;
    op->mode_ = mode;
    return op;
}

// Nothing is loaded here, so the caller's scene stays intact until ProcessPending runs.
void SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    if (auto op = Request(name, BuildIndexOf(name), mode))
        immediate_.push_back(op);
}

void SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    if (auto op = Request("#" + std::to_string(buildIndex), buildIndex, mode))
        immediate_.push_back(op);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
    auto op = Request(name, BuildIndexOf(name), mode);
    if (op)
        background_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    auto op = Request("#" + std::to_string(buildIndex), buildIndex, mode);
    if (op)
        background_.push_back(op);
    return op;
}

// The first call reads the file, counts its objects and returns false whatever the budget; later
// calls build roots and return true once none are left. It therefore takes at least two calls,
// even for an empty scene.
bool SceneManager::Advance(AsyncOperation& op, size_t budget) {
    if (!op.builder_) {
        std::string file = "scenes/" + op.name_ + ".json";
        std::string error;
        op.scene_ = std::make_unique<Scene>(op.name_, op.index_, &services_);
        op.builder_ = std::make_unique<SceneBuilder>(file, op.scene_.get(), services_.GetAssets());
        // A file that fails to load is replaced by an empty object, so the operation still
        // completes, with an empty scene.
        if (!SceneBuilder::ReadJson(SceneFile(op.name_), file, *op.data_, error)) {
            Log::Info(error);
            *op.data_ = nlohmann::json::object();
        }
        if (!op.data_->is_object() || (op.data_->contains("objects") && !(*op.data_)["objects"].is_array())) {
            Log::Info(file + ": expected {\"objects\": [...]}");
            *op.data_ = nlohmann::json::object();
        }
        if (!op.data_->contains("objects"))
            (*op.data_)["objects"] = nlohmann::json::array();
        // Starts at 1 so that the division below is never by zero and progress stays under 0.9
        // until Activate sets it to 1.
        op.total_ = 1;
        for (auto& o : (*op.data_)["objects"])
            op.total_ += SceneBuilder::CountObjects(o);
        op.progress_ = 0.1f;
        return false;
    }
    auto& roots = (*op.data_)["objects"];
    size_t start = op.builder_->Built();
    // The budget is checked between roots, never inside one: with a budget of 64 and roots of 60
    // and 30 objects, both are built in one call, 90 in all.
    while (op.nextRoot_ < roots.size() && op.builder_->Built() - start < budget) {
        if (auto o = op.builder_->Build(roots[op.nextRoot_]))
            op.scene_->AddRoot(std::move(o));
        ++op.nextRoot_;
    }
    // With 3 objects built and a total of 4, this gives 0.1 + 0.8 * 0.75 = 0.7.
    op.progress_ = 0.1f + 0.8f * static_cast<float>(op.builder_->Built()) / static_cast<float>(op.total_);
    return op.nextRoot_ >= roots.size();
}

void SceneManager::Activate(AsyncOperation& op) {
    // References are resolved once all roots are in op.scene_, where the builder looks up paths,
    // and before any object is activated.
    op.builder_->Resolve();
    for (auto& e : op.builder_->Errors())
        Log::Info(e);
    if (op.mode_ == LoadMode::Single) {
        // The list is emptied before anything is destroyed, so code that runs meanwhile finds no
        // active scene and RootScene gives the kept one. That scene is not in the list and
        // survives.
        auto old = std::move(scenes_);
        scenes_.clear();
        for (auto& s : old) {
            // Ends only because DestroyNow takes the root out of its scene; the last root goes
            // first.
            while (!s->Roots().empty())
                services_.GetLifecycle().DestroyNow(*s->Roots().back());
        }
    }
    Scene& scene = *op.scene_;
    scenes_.push_back(std::move(op.scene_));
    SceneObject::MarkHierarchyChanged();
    // Must come before the objects are activated, since objects of a running scene are the ones
    // that get the engine's calls.
    scene.SetRunning(true);
    // Activating one root may add, move or destroy others, so the loop works on a list of
    // references taken beforehand and skips those that have become null.
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : scene.Roots())
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get())
            services_.GetLifecycle().Activate(*o);
    // The operation is marked finished before the event is raised, so handlers see it as done.
    op.progress_ = 1;
    op.done_ = true;
    op.builder_.reset();
    op.data_.reset();
    sceneLoaded.Raise(scene);
}

// Only the front background load advances, so these loads finish in the order they were requested.
// Operations leave their queue before Activate runs, because activation can queue further loads;
// an immediate one added then is handled by the same loop.
void SceneManager::ProcessPending() {
    if (!background_.empty()) {
        auto op = background_.front();
        if (Advance(*op, kObjectsPerFrame)) {
            background_.pop_front();
            Activate(*op);
        }
    }
    while (!immediate_.empty()) {
        auto op = immediate_.front();
        immediate_.pop_front();
        // With no effective budget, the first call reads the file and the second builds all the
        // roots.
        while (!Advance(*op, SIZE_MAX)) {
        }
        Activate(*op);
    }
}

// Pending loads are dropped first so that none arrives later; the kept scene is emptied last.
void SceneManager::UnloadAll() {
    immediate_.clear();
    background_.clear();
    for (auto& s : scenes_)
        while (!s->Roots().empty())
            services_.GetLifecycle().DestroyNow(*s->Roots().back());
    scenes_.clear();
    while (!kept_->Roots().empty())
        services_.GetLifecycle().DestroyNow(*kept_->Roots().back());
}

// The scene loaded first counts as active; additive loads are appended and do not change that.
Scene* SceneManager::ActiveScene() const {
    return scenes_.empty() ? nullptr : scenes_.front().get();
}

// A strict order: an object is not later than itself. Between scenes the visiting order of
// ForEachScene decides, within one scene the position in the tree.
bool SceneManager::IsLaterInHierarchy(const SceneObject& a, const SceneObject& b) const {
    if (a.GetScene() != b.GetScene()) {
        size_t order = 0, orderA = 0, orderB = 0;
        ForEachScene([&](const Scene& s) {
            if (&s == a.GetScene())
                orderA = order;
            if (&s == b.GetScene())
                orderB = order;
            ++order;
        });
        return orderA > orderB;
    }
    auto depth = [](const SceneObject* o) {
        size_t d = 0;
        for (; o->Parent(); o = o->Parent())
            ++d;
        return d;
    };
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    size_t dx = depth(x), dy = depth(y);
    // A descendant comes after its ancestor.
    while (dx > dy) {
        x = x->Parent();
        --dx;
        if (x == y)
            return true;
    }
    while (dy > dx) {
        y = y->Parent();
        --dy;
        if (y == x)
            return false;
    }
    // Both are now at the same depth and climb together until they share a parent, which is null
    // for two roots. For R/A/B against R/C, B was first lifted to A, so the sibling indexes of A
    // and C are compared.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return x->SiblingIndex() > y->SiblingIndex();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> all;
    for (auto& s : scenes_)
        all.push_back(s.get());
    return all;
}

const std::vector<std::unique_ptr<SceneObject>>& SceneManager::RootsOf(const Scene& s) {
    return s.Roots();
}

// Moves the whole tree that holds the object, not just the object. An object in no scene, or
// already in the kept one, is left alone.
void SceneManager::KeepAlive(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    if (root->GetScene() == kept_.get())
        return;
    Scene* from = root->GetScene();
    if (!from)
        return;
    for (auto& r : from->Roots()) {
        if (r.get() != root)
            continue;
        kept_->AddRoot(from->TakeRoot(*root));
        // Has to return at once, because TakeRoot has changed the list this loop is walking.
        return;
    }
}

SceneObject* SceneManager::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    VisitObjects(
        [&](const SceneObject& o) {
            // The visit goes on after a match, so the test on found keeps the first one.
            if (!found && o.name == name)
                found = const_cast<SceneObject*>(&o);
        },
        false);
    return found;
}

Scene& SceneManager::RootScene() {
    return ActiveScene() ? *ActiveScene() : *kept_;
}

SceneObject& SceneManager::CreateObject(std::string name) {
    SceneObject& o = RootScene().AddRoot(std::make_unique<SceneObject>(std::move(name)));
    services_.GetLifecycle().Activate(o);
    return o;
}

// Returns null when the template cannot be built; BuildTemplate has then logged the reason. The
// copy arrives with its own references resolved, so it can be attached right away.
SceneObject* SceneManager::Instantiate(const Template& t, SceneObject* parent) {
    auto copy = BuildTemplate(t, services_.GetAssets());
    if (!copy)
        return nullptr;
    if (parent)
        return &parent->AddChild(std::move(copy));
    SceneObject& o = RootScene().AddRoot(std::move(copy));
    services_.GetLifecycle().Activate(o);
    return &o;
}

}  // namespace engine
