/*
 * Starts, stops and tunes a scene object's sounds on the backend's output. The clip keeps one
 * voice number for the source's life, while one-shots get a fresh voice apiece, listed in shots_.
 * Play and PlayOneShot both end by handing the source to Audio's Track; Refresh then carries
 * volume changes to the voices and drops what has ended. Disabling and destroying both lead to
 * Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioOutput.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Info("AudioSource on " + Owner().name + " cannot play while it is disabled");
        return;
    }
    if (!clip)
        return;
    Audio& audio = GetServices().GetAudio();
    // 0 means no voice was asked for yet; the number got here serves later plays too.
    if (voice_ == 0)
        voice_ = audio.NewVoice();
    if (playing_)
        audio.Output().Stop(voice_);
    audio.Output().Play(voice_, *clip, EffectiveVolume(), loop);
    playing_ = true;
    audio.Track(*this);
}

void AudioSource::Stop() {
    // Makes a second call harmless, as when OnDestroy follows OnDisable, and leaves the services
    // alone if nothing was started.
    if (!playing_ && shots_.empty())
        return;
    AudioOutput& out = GetServices().GetAudio().Output();
    if (playing_)
        out.Stop(voice_);
    for (const Shot& s : shots_)
        out.Stop(s.voice);
    playing_ = false;
    shots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Log::Info("AudioSource on " + Owner().name + " cannot play while it is disabled");
        return;
    }
    if (!shot)
        return;
    Audio& audio = GetServices().GetAudio();
    uint64_t voice = audio.NewVoice();
    audio.Output().Play(voice, *shot, EffectiveVolume() * volumeScale, false);
    // The scale is kept beside the voice because Refresh works out the volume afresh and must
    // multiply it in again.
    shots_.push_back({voice, volumeScale});
    audio.Track(*this);
}

bool AudioSource::IsPlaying() const {
    // playing_ stays true after a clip runs out until the next Refresh, so the output has the last
    // word.
    return playing_ && GetServices().GetAudio().Output().IsPlaying(voice_);
}

// The source's own category wins if it is a known name; otherwise the search climbs from the
// output group. A group "Battle" under "Music" gives Music on the second step.
AudioCategory AudioSource::Category() const {
    if (auto named = AudioCategoryNamed(category))
        return *named;
    const AudioMixerGroup* group = mixer ? mixer->FindGroup(outputGroup) : nullptr;
    // The step bound keeps a parent cycle in bad data from looping for ever.
    for (size_t steps = 0; group && steps < mixer->groups.size(); ++steps) {
        if (auto named = AudioCategoryNamed(group->name))
            return *named;
        group = group->parent.empty() ? nullptr : mixer->FindGroup(group->parent);
    }
    return AudioCategory::Sound;
}

float AudioSource::EffectiveVolume() const {
    if (mute)
        return 0;
    float gain = mixer ? mixer->GroupGain(outputGroup) : 1;
    // Only volume is clamped: 1.5 counts as 1. A volume of 0.5, group gain of 0.5 and category
    // gain of 0.8 give 0.2.
    return std::clamp(volume, 0.0f, 1.0f) * gain * GetServices().GetAudio().CategoryGain(Category());
}

bool AudioSource::Refresh() {
    AudioOutput& out = GetServices().GetAudio().Output();
    float v = EffectiveVolume();
    if (playing_ && !out.IsPlaying(voice_))
        playing_ = false;
    if (playing_)
        out.SetVolume(voice_, v);
    // The predicate does two jobs in one pass: it drops ended shots and sets the volume of those
    // it keeps.
    std::erase_if(shots_, [&](const Shot& s) {
        if (!out.IsPlaying(s.voice))
            return true;
        out.SetVolume(s.voice, v * s.scale);
        return false;
    });
    return playing_ || !shots_.empty();
}

void AudioSource::OnEnable() {
    if (!category.empty() && !AudioCategoryNamed(category))
        Log::Info("AudioSource on " + Owner().name + ": no category \"" + category + "\"");
    if (mixer && !outputGroup.empty() && !mixer->FindGroup(outputGroup))
        Log::Info("AudioSource on " + Owner().name + ": mixer " + mixer->name + " has no group \"" +
                  outputGroup + "\"");
    // Runs at each enabling, so a source switched off and on starts its clip again from the
    // beginning.
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

namespace {
const auto audioSourceType = Reflect<AudioSource>("AudioSource")
                                 .Field("clip", &AudioSource::clip)
                                 .Field("volume", &AudioSource::volume)
                                 .Field("loop", &AudioSource::loop)
                                 .Field("playOnAwake", &AudioSource::playOnAwake)
                                 .Field("mute", &AudioSource::mute)
                                 .Field("mixer", &AudioSource::mixer)
                                 .Field("outputGroup", &AudioSource::outputGroup)
                                 .Field("category", &AudioSource::category)
                                 .Method("Play", &AudioSource::Play)
                                 .Method("Stop", &AudioSource::Stop);
}  // namespace

}  // namespace engine
