#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "engine/platform/AudioOutput.h"

namespace engine {

/// Voices on SDL2_mixer channels, one channel per playing voice; each sound file is decoded once and kept.
class MixerOutput : public AudioOutput {
  public:
    /// The first sound device that opens; null when there is none, with why.
    static std::unique_ptr<MixerOutput> Open(std::string& why);
    MixerOutput() = default;
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    bool IsPlaying(uint64_t voice) const override;

  private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    int FreeChannel();
    /// The voice's channel while it still plays that voice, else -1.
    int ChannelOf(uint64_t voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<uint64_t, int> channels_;
};

}  // namespace engine
