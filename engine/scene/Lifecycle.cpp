/*
 * Makes the engine's calls to behaviours and keeps the flags that pair them up. Activate loads and
 * enables a subtree; Enable puts a behaviour in the per-frame lists and queues its start,
 * RunStarts lets it into the passes, and Disable takes it out again. Destruction is collected by
 * MarkForDestroy and carried out by FlushDestroyed. The calls may enable, disable or destroy other
 * behaviours, so lists are swapped out, read through Ref or left with holes instead of being
 * shifted under a running loop.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {

bool IsLive(const SceneObject& o) {
    return o.GetScene() && o.GetScene()->IsRunning();
}

}  // namespace

// Over the behaviours of the subtree as it is now, in hierarchy order; those destroyed meanwhile read as
// null.
template <class F>
void Lifecycle::WithBehaviours(SceneObject& root, bool includeInactive, F use) {
    // found_ is a deque, so adding a level for a nested call leaves the outer level's reference
    // valid; in a vector it could dangle.
    if (foundDepth_ == found_.size())
        found_.emplace_back();
    std::vector<Found>& found = found_[foundDepth_++];
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{foundDepth_};
    found.clear();
    root.Visit(
        [&](const SceneObject& o) {
            for (auto& c : o.Components())
                if (Behaviour* b = c->AsBehaviour())
                    found.push_back({b->Type().executionOrder, static_cast<uint32_t>(found.size()), b});
        },
        includeInactive);
    use(found);
}

void Lifecycle::Activate(SceneObject& root) {
    if (!IsLive(root) || !root.ActiveInHierarchy())
        return;
    WithBehaviours(root, false, [&](std::vector<Found>& found) {
        // The index breaks ties, since std::sort is not stable: orders 0, -10, 0 at places 0, 1, 2
        // run as places 1, 0, 2.
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.order != b.order ? a.order < b.order : a.index < b.index;
        });
        for (Found& f : found) {
            Behaviour* b = f.behaviour.Get();
            // Checked for each entry, as an earlier behaviour's OnLoad or OnEnable may have
            // destroyed or hidden this one.
            if (!b || !b->Owner().ActiveInHierarchy() || b->Owner().IsDestroyPending())
                continue;
            if (!b->loaded_) {
                // Set before the call, so that SetEnabled works inside OnLoad and a nested
                // Activate does not load the behaviour twice.
                b->loaded_ = true;
                b->OnLoad();
                b = f.behaviour.Get();
                if (!b)
                    continue;
            }
            if (b->enabled && !b->enableCalled_ && b->Owner().ActiveInHierarchy())
                Enable(*b);
        }
    });
}

void Lifecycle::Deactivate(SceneObject& root) {
    WithBehaviours(root, true, [&](std::vector<Found>& found) {
        for (Found& f : found) {
            if (Behaviour* b = f.behaviour.Get()) {
                routines_.StopAll(*b);
                CallDisable(*b);
            }
        }
    });
}

void Lifecycle::Enable(Behaviour& b) {
    if (b.enableCalled_)
        return;
    // The flag goes up before OnEnable, so a SetEnabled(false) inside it gets its matching
    // OnDisable.
    b.enableCalled_ = true;
    Track(b);
    // Disabling and enabling again before RunStarts leaves one entry in the queue; a started
    // behaviour is not queued again.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        starts_.emplace_back(&b);
    }
    b.OnEnable();
}

void Lifecycle::Disable(Behaviour& b) {
    CallDisable(b);
}

void Lifecycle::CallDisable(Behaviour& b) {
    if (!b.enableCalled_)
        return;
    b.enableCalled_ = false;
    Untrack(b);
    b.OnDisable();
}

void Lifecycle::Track(Behaviour& b) {
    static_assert(std::extent_v<decltype(Behaviour::phaseSlots_)> == kPhases);
    const TypeInfo& type = b.Type();
    const bool calls[kPhases] = {type.updates, type.lateUpdates, type.fixedUpdates};
    for (int p = 0; p < kPhases; ++p) {
        if (!calls[p])
            continue;
        b.phaseSlots_[p] = phases_[p].behaviours.size();
        phases_[p].behaviours.push_back(&b);
    }
}

void Lifecycle::Untrack(Behaviour& b) {
    for (int p = 0; p < kPhases; ++p) {
        size_t& slot = b.phaseSlots_[p];
        if (slot == SIZE_MAX)
            continue;
        // A hole rather than an erase, so a running pass neither skips nor repeats a neighbour.
        phases_[p].behaviours[slot] = nullptr;
        slot = SIZE_MAX;
        phases_[p].holes = true;
    }
}

void Lifecycle::Compact() {
    // Moving entries during a pass would upset its indices; RunPhase calls this again after
    // lowering the count.
    if (iterating_ > 0)
        return;
    for (int p = 0; p < kPhases; ++p) {
        PhaseList& phase = phases_[p];
        if (!phase.holes)
            continue;
        // Closes the gaps in place and in order: [A, null, C] becomes [A, C], and C's slot goes
        // from 2 to 1.
        size_t w = 0;
        for (Behaviour* b : phase.behaviours) {
            if (!b)
                continue;
            b->phaseSlots_[p] = w;
            phase.behaviours[w++] = b;
        }
        phase.behaviours.resize(w);
        phase.holes = false;
    }
}

void Lifecycle::RunStarts() {
    while (!starts_.empty()) {
        std::vector<Ref<Behaviour>> batch;
        // Starts queued by an OnStart go to the emptied starts_ and form the next batch of this
        // loop.
        batch.swap(starts_);
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            int oa = a ? a->Type().executionOrder : 0;
            int ob = b ? b->Type().executionOrder : 0;
            return oa < ob;
        });
        for (Ref<Behaviour>& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b)
                continue;
            // Cleared even when the start is skipped, so the next Enable can queue it again.
            b->startQueued_ = false;
            if (b->started_ || !b->IsActiveAndEnabled())
                continue;
            b->started_ = true;
            b->OnStart();
        }
    }
}

// Over the behaviours present when the pass begins: those enabled meanwhile have not started yet.
template <class F>
void Lifecycle::RunPhase(Phase phase, F call) {
    std::vector<Behaviour*>& list = phases_[phase].behaviours;
    ++iterating_;
    // The count is fixed, but list[i] is read afresh each turn, because an entry added by a call
    // may move the storage.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = list[i]; b && b->IsStarted())
            call(*b);
    --iterating_;
    Compact();
}

void Lifecycle::RunUpdates() {
    RunPhase(kUpdate, [](Behaviour& b) { b.OnUpdate(); });
}

void Lifecycle::RunLateUpdates() {
    RunPhase(kLateUpdate, [](Behaviour& b) { b.OnLateUpdate(); });
}

void Lifecycle::RunFixedUpdates() {
    RunPhase(kFixedUpdate, [](Behaviour& b) { b.OnFixedUpdate(); });
}

void Lifecycle::MarkForDestroy(SceneObject& o) {
    if (o.destroyPending_)
        return;
    o.destroyPending_ = true;
    destroyObjects_.emplace_back(&o);
}

void Lifecycle::MarkForDestroy(Component& c) {
    destroyComponents_.emplace_back(&c);
}

void Lifecycle::FlushDestroyed() {
    // OnDisable and OnDestroy may mark more, so it goes on until both lists are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components)
            if (Component* c = ref.Get())
                DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get())
                DestroyNow(*o);
    }
    Compact();
}

void Lifecycle::CallDestroyTree(SceneObject& o) {
    WithBehaviours(o, true, [&](std::vector<Found>& found) {
        for (Found& f : found) {
            Behaviour* b = f.behaviour.Get();
            if (!b)
                continue;
            routines_.StopAll(*b);
            CallDisable(*b);
        }
        // A second pass, so that the behaviours found are all disabled before the first OnDestroy.
        for (Found& f : found) {
            Behaviour* b = f.behaviour.Get();
            if (!b || !b->loaded_)
                continue;
            // Lowered first, so OnDestroy runs once and a SetEnabled inside it makes no enable
            // call.
            b->loaded_ = false;
            b->OnDestroy();
        }
    });
}

void Lifecycle::DestroyNow(SceneObject& o) {
    // Keeps MarkForDestroy from queueing the object again during the calls.
    o.destroyPending_ = true;
    CallDestroyTree(o);
    o.Detach();
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (Behaviour* b = c.AsBehaviour()) {
        routines_.StopAll(*b);
        CallDisable(*b);
        if (b->loaded_) {
            b->loaded_ = false;
            b->OnDestroy();
        }
    }
    c.Owner().RemoveComponent(c);
}

void Destroy(SceneObject& o) {
    VELBRIN_ASSERT(o.GetScene() && "only objects in a scene are destroyed");
    o.GetScene()->GetServices().GetLifecycle().MarkForDestroy(o);
}
void Destroy(Component& c) {
    VELBRIN_ASSERT(c.Owner().GetScene() && "only components of objects in a scene are destroyed");
    c.GetServices().GetLifecycle().MarkForDestroy(c);
}

}  // namespace engine
