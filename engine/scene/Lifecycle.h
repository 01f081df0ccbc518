#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
class Component;
class SceneObject;

/// The engine's calls to behaviours in their deterministic order: hierarchy order (depth first, a parent
/// before its children, components in their order), then by type execution order.
class Lifecycle {
  public:
    /// routines: stopped for behaviours that are disabled or destroyed; not owned.
    explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}

    /// Load and enable calls for the not yet loaded components of an active subtree.
    void Activate(SceneObject& root);
    void Deactivate(SceneObject& root);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);

    /// Start calls for the components that have not had theirs, also those queued meanwhile.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();

    void MarkForDestroy(SceneObject& o);
    void MarkForDestroy(Component& c);
    /// Disable and destroy calls, then frees: for everything marked during the frame.
    void FlushDestroyed();
    /// At once, as when a scene is unloaded.
    void DestroyNow(SceneObject& o);

  private:
    enum Phase { kUpdate, kLateUpdate, kFixedUpdate, kPhases };

    /// The enabled behaviours whose type has one per-frame call of its own, in the order they were enabled.
    /// One that leaves leaves a hole, closed once no pass runs.
    struct PhaseList {
        std::vector<Behaviour*> behaviours;
        bool holes = false;
    };

    /// A behaviour of a subtree: its type's execution order and its place in hierarchy order.
    struct Found {
        int order;
        uint32_t index;
        Ref<Behaviour> behaviour;
    };

    template <class F>
    void WithBehaviours(SceneObject& root, bool includeInactive, F use);
    void Track(Behaviour& b);
    void Untrack(Behaviour& b);
    void CallDisable(Behaviour& b);
    void CallDestroyTree(SceneObject& o);
    void DestroyComponentNow(Component& c);
    template <class F>
    void RunPhase(Phase phase, F call);
    void Compact();

    RoutineScheduler& routines_;
    PhaseList phases_[kPhases];
    std::vector<Ref<Behaviour>> starts_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int iterating_ = 0;
    /// The lists WithBehaviours fills, one for each level of nesting (the calls made over one list may
    /// activate or destroy other objects), kept so that showing or hiding an object allocates nothing.
    std::deque<std::vector<Found>> found_;
    size_t foundDepth_ = 0;
};

/// Destroys at the end of the frame. References read as empty from then on.
void Destroy(SceneObject& o);
void Destroy(Component& c);

}  // namespace engine
