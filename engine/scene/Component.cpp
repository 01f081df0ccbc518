/*
 * Connects components to the engine through their owner's scene. Changing the enabled flag or
 * starting a routine ends in the scene's Lifecycle or RoutineScheduler; nothing is kept here but
 * the flag.
 */
#include "engine/scene/Component.h"

#include "engine/core/Assert.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

const Services& Component::GetServices() const {
    VELBRIN_ASSERT(owner_->GetScene() && "the component's object is in a scene");
    return owner_->GetScene()->GetServices();
}

const Services* Component::FindServices() const {
    // An unattached component has no owner yet, so both links are checked.
    Scene* scene = owner_ ? owner_->GetScene() : nullptr;
    return scene ? scene->FindServices() : nullptr;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && Owner().ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    Scene* scene = Owner().GetScene();
    // Here only the flag changes; when the object is loaded or activated later,
    // Lifecycle::Activate reads it and makes the enable call.
    if (!scene || !scene->IsRunning() || !Owner().ActiveInHierarchy() || !loaded_)
        return;
    if (value)
        scene->GetServices().GetLifecycle().Enable(*this);
    else
        scene->GetServices().GetLifecycle().Disable(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    const Services& s = GetServices();
    return s.GetRoutines().Start(*this, std::move(routine), s.Now(), s.FrameCount());
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    GetServices().GetRoutines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    GetServices().GetRoutines().StopAll(*this);
}

}  // namespace engine
