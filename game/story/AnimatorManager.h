#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// Switches an object's animator or an audio source on and off. Both operations take two arguments, one more
/// than a scene event or a story call carries, so they are for code.
class AnimatorManager : public engine::Behaviour {
  public:
    /// Enables (true) or disables the animator on target.
    void disableAnimator(engine::SceneObject& target, bool estatus);
    void AudioSourceDisable(engine::AudioSource& audioSource, bool action);
};
