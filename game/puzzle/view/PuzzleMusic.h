#pragma once

#include "engine/audio/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

/// The puzzle scenes' quiet music: its source loops at the player's own music volume, the stored setting
/// "puzzle_music_volume" (0..1), apart from every other sound.
class PuzzleMusic : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> audio;
    /// 0..1 until the player sets one.
    float defaultVolume = 0.35f;
    /// May be empty: the switch's picture, dimmed while the music is off.
    engine::Ref<engine::Image> switchIcon;

    void OnLoad() override;
    /// 0..1; stored.
    void SetVolume(float volume);
    /// Off, or back on at the default volume.
    void Toggle();

  private:
    void ShowSwitch();
};
