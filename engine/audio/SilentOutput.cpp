/*
 * Keeps each voice's end time on a clock that only Advance moves; a looping voice plays until it
 * is stopped.
 */
#include "engine/audio/SilentOutput.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void SilentOutput::Play(uint64_t voice, const AudioClip& clip, float, bool loop) {
    voices_[voice] = {now_ + clip.length, loop};
}

bool SilentOutput::IsPlaying(uint64_t voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && (it->second.loop || now_ < it->second.ends);
}

}  // namespace engine
