/*
 * Holds the present value of each mixer parameter and turns group volumes into gains. SetFloat and
 * running transitions both write through Apply, which also copies the value into the bound group's
 * volume, where GroupGain reads it. OnLoaded must run before parameters are read or set, because
 * it builds the two arrays that run parallel to parameters. A positive-length transition is handed
 * to Audio, which calls Advance until it ends.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/NamedMapCodec.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    // With duplicate names the first one wins.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

float DecibelsToGain(float decibels) {
    // -20 dB gives 10^-1 = 0.1. The cut makes -80 dB exact silence, where the formula would leave
    // 0.0001.
    return decibels <= -80 ? 0 : std::pow(10.0f, decibels / 20);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    int index = IndexByName(parameters, parameter);
    if (index < 0)
        return false;
    // Without this the next Advance would overwrite the value set here.
    std::erase_if(transition_,
                  [index](const Moving& m) { return m.parameter == static_cast<size_t>(index); });
    Apply(index, value);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    int index = IndexByName(parameters, parameter);
    if (index < 0)
        return std::nullopt;
    return values_[index];
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view snapshot) const {
    int index = IndexByName(snapshots, snapshot);
    return index < 0 ? nullptr : &snapshots[index];
}

void AudioMixer::TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds) {
    transition_.clear();
    for (auto& [parameter, value] : snapshot.values) {
        int index = IndexByName(parameters, parameter);
        // Starting from the present value lets a new transition take over from a half-finished one
        // without a jump. Parameters the snapshot does not name stay where they are.
        if (index >= 0)
            transition_.push_back({static_cast<size_t>(index), values_[index], value});
    }
    transitionTime_ = 0;
    transitionLength_ = seconds;
    const Services* services = FindServices();
    // For a length of 0 or less, Advance(0) takes f as 1 and puts the targets in place before this
    // returns.
    if (seconds > 0 && services)
        services->GetAudio().Track(*this);
    else
        Advance(0);
}

void AudioMixer::Advance(float dt) {
    if (transition_.empty())
        return;
    transitionTime_ += dt;
    // The cap keeps a long frame from overshooting. From 0 to -20 over 2 seconds, 0.5 seconds in,
    // f is 0.25 and the value -5; a group's volume thus moves evenly in decibels, not in gain.
    float f = transitionLength_ > 0 ? std::min(transitionTime_ / transitionLength_, 1.0f) : 1.0f;
    for (const Moving& m : transition_)
        Apply(m.parameter, m.from + (m.to - m.from) * f);
    if (f >= 1)
        transition_.clear();
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view group) const {
    int index = IndexByName(groups, group);
    return index < 0 ? nullptr : &groups[index];
}

float AudioMixer::GroupGain(std::string_view group) const {
    float gain = 1;
    // The step bound keeps a parent cycle in bad data from looping for ever.
    const AudioMixerGroup* g = FindGroup(group);
    // A chain without a cycle has at most groups.size() members, so the bound never cuts a valid
    // one. A group at -20 dB under a parent at -20 dB gives 0.1 * 0.1 = 0.01. A parent that is not
    // found ends the chain like a top group.
    for (size_t steps = 0; g && steps < groups.size(); ++steps) {
        gain *= DecibelsToGain(g->volume);
        g = g->parent.empty() ? nullptr : FindGroup(g->parent);
    }
    return gain;
}

void AudioMixer::Apply(size_t parameter, float value) {
    values_[parameter] = value;
    if (groupOf_[parameter] >= 0)
        groups[groupOf_[parameter]].volume = value;
}

void AudioMixer::OnLoaded() {
    if (name.empty()) {
        std::filesystem::path stem = std::filesystem::path(path).filename();
        // Strips every extension, so "Main.mixer.json" becomes "Main".
        while (stem.has_extension())
            stem = stem.stem();
        name = stem.string();
    }
    for (const AudioMixerGroup& g : groups)
        if (!g.parent.empty() && !FindGroup(g.parent))
            Log::Info(path + ": group " + g.name + " has no parent \"" + g.parent + "\"");
    // Both arrays are indexed like parameters, so parameters must not be added, removed or
    // reordered after this.
    values_.clear();
    groupOf_.clear();
    for (const AudioMixerParameter& p : parameters) {
        // An unknown group is logged and leaves -1, so the parameter works as a plain float with
        // its own starting value.
        int group = p.group.empty() ? -1 : IndexByName(groups, p.group);
        if (!p.group.empty() && group < 0)
            Log::Info(path + ": parameter " + p.name + " names no group \"" + p.group + "\"");
        groupOf_.push_back(group);
        values_.push_back(group >= 0 ? groups[group].volume : p.value);
    }
    for (AudioMixerSnapshot& s : snapshots)
        std::erase_if(s.values, [&](const auto& entry) {
            if (IndexByName(parameters, entry.first) >= 0)
                return false;
            Log::Info(path + ": snapshot " + s.name + " sets unknown parameter \"" + entry.first + "\"");
            return true;
        });
}

namespace {
// The strings are the field names used in data, separate from the C++ members; changing one
// changes the asset format.
const auto groupType = Reflect<AudioMixerGroup>("AudioMixerGroup")
                           .Field("name", &AudioMixerGroup::name)
                           .Field("parent", &AudioMixerGroup::parent)
                           .Field("volume", &AudioMixerGroup::volume);
const auto parameterType = Reflect<AudioMixerParameter>("AudioMixerParameter")
                               .Field("name", &AudioMixerParameter::name)
                               .Field("group", &AudioMixerParameter::group)
                               .Field("value", &AudioMixerParameter::value);
const auto snapshotType = Reflect<AudioMixerSnapshot>("AudioMixerSnapshot")
                              .Field("name", &AudioMixerSnapshot::name)
                              .Field("values", &AudioMixerSnapshot::values);
const auto mixerType = Reflect<AudioMixer>("AudioMixer")
                           .Field("name", &AudioMixer::name)
                           .Field("groups", &AudioMixer::groups)
                           .Field("parameters", &AudioMixer::parameters)
                           .Field("snapshots", &AudioMixer::snapshots);
}  // namespace

}  // namespace engine
