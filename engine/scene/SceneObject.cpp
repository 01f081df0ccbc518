/*
 * Keeps the tree of scene objects: the parent, or the scene for a root, owns each attached object
 * through a unique_ptr, while parent_ and scene_ are plain pointers back. A move takes the object
 * out with Release, puts it in the new owner's list and lets AttachTo set the scene for the
 * subtree. Lifecycle calls come last, when tree and flags hold their new state, and only in a
 * running scene. Changes to the tree or to component lists raise one version counter that every
 * scene shares.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {
// Starts at 1, so a saved version of 0 can stand for a list that was never sorted.
uint64_t hierarchyVersion = 1;

bool IsLive(const SceneObject& o) {
    return o.GetScene() && o.GetScene()->IsRunning();
}

// Needs an object with a scene, so callers test IsLive first.
Lifecycle& LifecycleOf(const SceneObject& o) {
    return o.GetScene()->GetServices().GetLifecycle();
}
}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Components go before children, as their destroy calls already ran.
    components_.clear();
    children_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_)
            return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    // Set before the lifecycle call, so that ActiveInHierarchy already gives the new answer during
    // it. Under an inactive parent only this flag changes.
    activeSelf_ = active;
    if (!parentActive || !IsLive(*this))
        return;
    if (active)
        LifecycleOf(*this).Activate(*this);
    else
        LifecycleOf(*this).Deactivate(*this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName)
            return c.get();
    return nullptr;
}

// An object without a parent must have a scene, whose roots are then its siblings.
size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return i;
    return 0;
}

uint64_t SceneObject::HierarchyVersion() {
    return hierarchyVersion;
}

void SceneObject::MarkHierarchyChanged() {
    ++hierarchyVersion;
}

// Hands ownership to the caller and leaves parent_ and scene_ at their old values; dropping the
// result destroys the object, which is how Detach frees it.
std::unique_ptr<SceneObject> SceneObject::Release() {
    MarkHierarchyChanged();
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    VELBRIN_ASSERT(it != siblings.end());
    // Moved out first, as erasing a slot that still owned this object would destroy it.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // The world pose comes from the old parent chain, so it is read before the move.
    Vec3 position = transform_.Position();
    Quat rotation = transform_.Rotation();
    Vec3 scale = transform_.LossyScale();
    bool wasActive = ActiveInHierarchy();
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = Release();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    AttachTo(scene);
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes a local 3; under a parent scale of
        // 0 it stays 6.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.localScale = {div(scale.x, parentScale.x), div(scale.y, parentScale.y),
                                 div(scale.z, parentScale.z)};
    }
    bool isActive = ActiveInHierarchy();
    if (IsLive(*this) && wasActive != isActive) {
        if (isActive)
            LifecycleOf(*this).Activate(*this);
        else
            LifecycleOf(*this).Deactivate(*this);
    } else if (IsLive(*this) && isActive) {
        // Also reached when the object was active before, since its former scene may not have been
        // running.
        LifecycleOf(*this).Activate(*this);
    }
}

// The child must not be held by another parent or scene, as nothing here takes it out of one.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    SceneObject& c = *child;
    children_.push_back(std::move(child));
    c.AttachTo(scene_);
    if (IsLive(c) && c.ActiveInHierarchy())
        LifecycleOf(c).Activate(c);
    return c;
}

void SceneObject::AttachTo(Scene* scene) {
    // Counts once per object: a parent with two children raises the version by 3. Compare versions
    // for equality, not by distance.
    MarkHierarchyChanged();
    scene_ = scene;
    for (auto& c : children_) {
        c->parent_ = this;
        c->AttachTo(scene);
    }
}

void SceneObject::Detach() {
    if (parent_ || scene_)
        Release();
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    VELBRIN_ASSERT(type.createComponent && "the type can not be created");
    std::unique_ptr<Component> c = type.createComponent();
    // Owner and type are set before Activate can run, so the component's own calls can reach its
    // object.
    c->owner_ = this;
    c->type_ = &type;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    MarkHierarchyChanged();
    if (IsLive(*this) && ActiveInHierarchy())
        LifecycleOf(*this).Activate(*this);
    return raw;
}

void SceneObject::RemoveComponent(Component& c) {
    std::erase_if(components_, [&](auto& p) { return p.get() == &c; });
    MarkHierarchyChanged();
}

}  // namespace engine
