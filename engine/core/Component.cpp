/*
 * Forwards a component's calls to its owner and the running engine. Routines are registered under
 * the behaviour that starts them, which is how StopAllRoutines finds them again.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Owner().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    Scene* scene = Owner().GetScene();
    // The flag has changed by now; the lifecycle hears of it only for a loaded behaviour whose
    // owner is active in a running scene.
    if (!scene || !scene->IsRunning() || !Owner().ActiveInHierarchy() || !loaded_)
        return;
    if (value)
        Engine::Get().GetLifecycle().Enable(*this);
    else
        Engine::Get().GetLifecycle().Disable(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Engine& e = Engine::Get();
    return e.GetRoutines().Start(*this, std::move(routine), e.Now(), e.FrameCount());
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Get().GetRoutines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    Engine::Get().GetRoutines().StopAll(*this);
}

}  // namespace engine
