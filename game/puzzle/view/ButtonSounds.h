#pragma once

#include <memory>

#include "engine/audio/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

/// A soft tap for every button of the screen, played beside what the button does. Put it on an object that
/// stays active: a popup that closes itself must not take its sound along.
class ButtonSounds : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> audio;
    std::shared_ptr<engine::AudioClip> tap;

    void OnUpdate() override;
    void PlayTap();

  private:
    bool listening_ = false;
};
