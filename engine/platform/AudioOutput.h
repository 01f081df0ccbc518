#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

/// Where sound sources play: the backend's mixer.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    /// Starts a clip on a voice (one per source); volume 0..1.
    virtual void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
    /// Seconds of game time have passed; for outputs that keep time themselves.
    virtual void Advance(float) {}
};

}  // namespace engine
