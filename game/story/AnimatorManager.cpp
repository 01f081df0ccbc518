/*
 * Passes a flag straight to the enabled state of an animator or audio source: despite the method
 * names, true switches on.
 */
#include "game/story/AnimatorManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace {

const auto registered = engine::Reflect<AnimatorManager>("AnimatorManager");

}  // namespace

void AnimatorManager::disableAnimator(engine::SceneObject& target, bool estatus) {
    // A target without an animator is left as it is.
    if (auto* animator = target.GetComponent<engine::Animator>())
        animator->SetEnabled(estatus);
}

void AnimatorManager::AudioSourceDisable(engine::AudioSource& audioSource, bool action) {
    audioSource.SetEnabled(action);
}
