#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// Switches an object's animator or an audio source on and off from the scene's events.
class AnimatorManager : public engine::Behaviour {
  public:
    /// Enables (true) or disables the animator on target.
    void disableAnimator(engine::SceneObject& target, bool estatus);
    void AudioSourceDisable(engine::AudioSource& audioSource, bool action);
};
