#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/scene/PointerEvent.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;
class SceneObject;
class Transform;
class Collider2D;
class Services;
struct TypeInfo;

/// A part of a scene object, owned by it.
class Component : public Object {
  public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const TypeInfo& Type() const { return *type_; }
    /// The engine's services, through the scene of this component's object; asserts that it is in one.
    const Services& GetServices() const;
    /// Null while the object is in no scene of a running engine.
    const Services* FindServices() const;

    template <class T>
    T* GetComponent() const;

    /// This component as a behaviour, or null: a look at a component without a cast.
    virtual Behaviour* AsBehaviour() { return nullptr; }

  private:
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
};

/// A component with an enabled flag and the engine's calls. Calls run in hierarchy order (see Lifecycle).
class Behaviour : public Component {
  public:
    bool enabled = true;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// When loaded: once, also for a disabled component on an active object.
    virtual void OnLoad() {}
    virtual void OnEnable() {}
    /// Before the first frame, for enabled components on active objects.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    /// True for types that take pointer events: the pointer's target is the nearest object (the one hit, else
    /// an ancestor) with such a behaviour, and every such behaviour on it gets the event.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Runs the routine up to its first wait. It stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    Behaviour* AsBehaviour() override { return this; }

    bool IsLoaded() const { return loaded_; }
    bool IsStarted() const { return started_; }

  private:
    friend class Lifecycle;
    bool loaded_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    /// Place in each of the lifecycle's per-frame lists, SIZE_MAX where it is not in one.
    size_t phaseSlots_[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
};

}  // namespace engine

#include "engine/scene/SceneObject.h"
