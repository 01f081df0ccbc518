#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/AudioOutput.h"

namespace engine {

/// Opens the sound device when the first sound plays, so that a run that plays nothing neither starts the
/// mixer's thread nor waits for it at exit. Where no device opens, plays silently, keeping time.
class OnDemandOutput : public AudioOutput {
  public:
    void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    bool IsPlaying(uint64_t voice) const override;
    void Advance(float seconds) override;

  private:
    /// Null until the first sound.
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace engine
