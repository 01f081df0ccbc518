#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;
struct TypeInfo;
template <class T>
const TypeInfo& RegisteredType();

class SceneObject final : public Object {
  public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    std::string name;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    /// Runs enable and disable calls on the subtree at once; a first activation also runs the load calls.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return children_[i].get(); }
    SceneObject* FindChild(std::string_view childName) const;
    /// Moves this object under a new parent (null: a root of its scene), keeping its world position.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// Takes a new child (a built object or a copy of a template) as the last child.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    /// Place among its siblings.
    size_t SiblingIndex() const;

    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(RegisteredType<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    /// This object's, else its nearest ancestor's.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    /// Depth first, a parent before its children, components in their order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Visit(
            [&](const SceneObject& o) {
                for (auto& c : o.components_)
                    if (auto* t = dynamic_cast<T*>(c.get()))
                        found.push_back(t);
            },
            includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class F>
    void Visit(F&& f, bool includeInactive = true) const {
        if (!includeInactive && !activeSelf_)
            return;
        f(*this);
        for (auto& child : children_)
            child->Visit(f, includeInactive);
    }

    bool IsDestroyPending() const { return destroyPending_; }

    /// Changes whenever an object joins, leaves or moves within a scene, a component joins or leaves an
    /// object, or scenes come and go: lists kept in hierarchy order sort again when it has changed.
    static uint64_t HierarchyVersion();
    static void MarkHierarchyChanged();

    /// Gives an unattached object (a root being built) its scene, for itself and its subtree.
    void AttachTo(Scene* scene);

  private:
    friend class Scene;
    friend class Lifecycle;
    /// Frees this object: it is removed from its parent or scene.
    void Detach();
    void RemoveComponent(Component& c);
    std::unique_ptr<SceneObject> Release();

    Transform transform_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine

#include "engine/scene/RegisteredType.h"
