#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioCategory.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioOutput;
class AudioMixer;
class AudioSource;

/// The engine's sound: sources play on the backend's output; mixers change their volumes over time; each
/// category's gain scales every source of that category, whatever mixer it goes through.
class Audio {
  public:
    explicit Audio(AudioOutput& output) : output_(output) {}
    AudioOutput& Output() { return output_; }
    /// Seconds of game time since the last call: runs mixer transitions, then sets every sounding source's
    /// volume on its voices.
    void Update(float dt);

    /// A voice id that no other voice uses.
    uint64_t NewVoice() { return ++lastVoice_; }
    /// The source is refreshed every frame while it sounds.
    void Track(AudioSource& source);
    /// The mixer is advanced every frame while it is in a transition.
    void Track(AudioMixer& mixer);

    /// 0..1, 1 until set. Sounding sources take the new gain at once.
    void SetCategoryGain(AudioCategory category, float gain);
    float CategoryGain(AudioCategory category) const { return gains_[static_cast<int>(category)]; }

  private:
    void RefreshSources();

    AudioOutput& output_;
    uint64_t lastVoice_ = 0;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioMixer>> mixers_;
    std::array<float, kAudioCategoryCount> gains_{1, 1, 1};
};

}  // namespace engine
