/*
 * Owns a scene's root objects and finds objects by slash-separated path. Roots enter through
 * AddRoot, which ties them to the scene before storing them, and leave through TakeRoot, which
 * hands ownership to the caller.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Defined here because destroying the roots needs the complete SceneObject type, which the header
// only declares.
Scene::~Scene() = default;

const Services& Scene::GetServices() const {
    VELBRIN_ASSERT(services_ && "the scene belongs to a running engine");
    return *services_;
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    object->AttachTo(this);
    roots_.push_back(std::move(object));
    return *roots_.back();
}

// Gives null when the object is not a root of this scene, for example when it is a child.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() != &root)
            continue;
        std::unique_ptr<SceneObject> taken = std::move(*it);
        roots_.erase(it);
        SceneObject::MarkHierarchyChanged();
        return taken;
    }
    return nullptr;
}

SceneObject* Scene::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Roots may share a name: when the rest of the path fails under one, the next is tried.
    for (auto& root : roots_) {
        if (root->name != first)
            continue;
        SceneObject* o = root.get();
        // For "Level/Door/Handle" rest starts as "Door/Handle" and loses one name per step; for
        // "Level" it is empty and the root itself is the result.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        while (o && !rest.empty()) {
            size_t next = rest.find('/');
            o = o->FindChild(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
        }
        if (o)
            return o;
    }
    return nullptr;
}

}  // namespace engine
