/*
 * Keeps lists of sounding sources and moving mixers, which Update walks, dropping dead or finished
 * entries.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AudioOutput.h"

namespace engine {

void Audio::Update(float dt) {
    output_.Advance(dt);
    std::erase_if(mixers_, [dt](const Ref<AudioMixer>& m) {
        if (!m)
            return true;
        m->Advance(dt);
        return !m->InTransition();
    });
    // Comes last so that sources see this frame's mixer values, the final step of an ended
    // transition included.
    RefreshSources();
}

void Audio::RefreshSources() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->Refresh(); });
}

void Audio::Track(AudioSource& source) {
    // A second entry would refresh the source twice a frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void Audio::SetCategoryGain(AudioCategory category, float gain) {
    // A gain of 1.5 is stored as 1.
    gains_[static_cast<int>(category)] = std::clamp(gain, 0.0f, 1.0f);
    RefreshSources();
}

void Audio::Track(AudioMixer& mixer) {
    if (std::find(mixers_.begin(), mixers_.end(), &mixer) == mixers_.end())
        mixers_.push_back(&mixer);
}

}  // namespace engine
