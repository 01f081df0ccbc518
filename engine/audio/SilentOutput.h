#pragma once

#include <map>

#include "engine/platform/AudioOutput.h"

namespace engine {

/// An output with no sound device behind it that still keeps time: a voice plays for its clip's length of the
/// time passed to Advance, so that the game behaves as with a sound card.
class SilentOutput : public AudioOutput {
  public:
    void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(uint64_t voice) override { voices_.erase(voice); }
    void SetVolume(uint64_t, float) override {}
    bool IsPlaying(uint64_t voice) const override;
    void Advance(float seconds) override { now_ += seconds; }

  private:
    struct Voice {
        double ends;
        bool loop;
    };
    double now_ = 0;
    std::map<uint64_t, Voice> voices_;
};

}  // namespace engine
