#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCategory.h"
#include "engine/audio/Fwd.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips on its own voice of the backend's output. Disabling it stops its sound.
class AudioSource : public Behaviour {
  public:
    std::shared_ptr<AudioClip> clip;
    /// 0..1.
    float volume = 1;
    bool loop = false;
    /// Plays clip whenever the source is enabled on an active object.
    bool playOnAwake = true;
    /// Silent but still playing.
    bool mute = false;
    /// The mixer whose group outputGroup scales this source; none: full volume.
    std::shared_ptr<AudioMixer> mixer;
    std::string outputGroup;
    /// "Music", "Sound" or "Voice"; empty: the category that the output group or one of its parents is named
    /// after, else "Sound".
    std::string category;

    /// Starts clip from its beginning, in place of what the source's clip voice played; one-shots go on.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Plays a clip beside the source's own, once, at volume x scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    /// The source's clip is playing.
    bool IsPlaying() const;
    AudioCategory Category() const;
    /// 0..1: volume times the output group's gain times the category's, 0 when muted.
    float EffectiveVolume() const;
    /// The backend's voice of the source's clip.
    uint64_t Voice() const { return voice_; }

    /// Applies the effective volume to the voices and forgets finished one-shots; Audio calls it every frame.
    /// False once nothing of the source sounds any more.
    bool Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Shot {
        uint64_t voice;
        float scale;
    };
    uint64_t voice_ = 0;
    bool playing_ = false;
    std::vector<Shot> shots_;
};

}  // namespace engine
