#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

/// A sound group; its sources' volume is scaled by its own volume and its parents'.
struct AudioMixerGroup {
    std::string name;
    /// Empty for a top group.
    std::string parent;
    /// Decibels: 0 leaves the sound as it is, -80 is silence.
    float volume = 0;
};

/// A float that scripts set by name. With a group it is that group's volume in decibels.
struct AudioMixerParameter {
    std::string name;
    std::string group;
    /// The starting value; ignored for a group's parameter, which starts at the group's volume.
    float value = 0;
};

/// Stored values of some exposed parameters.
struct AudioMixerSnapshot {
    std::string name;
    std::map<std::string, float, std::less<>> values;
};

/// A mixing graph: a JSON data asset {"type": "AudioMixer", "name": "Main", "groups": [...], "parameters":
/// [...], "snapshots": [...]}. Snapshot transitions run by themselves in Audio::Update.
class AudioMixer : public Asset {
  public:
    /// Empty: the file name without its extensions.
    std::string name;
    std::vector<AudioMixerGroup> groups;
    std::vector<AudioMixerParameter> parameters;
    std::vector<AudioMixerSnapshot> snapshots;

    /// False when no parameter has that name. A running transition stops moving the parameter.
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Null when there is none.
    const AudioMixerSnapshot* FindSnapshot(std::string_view snapshot) const;
    /// Moves every parameter that the snapshot holds from its present value to the snapshot's, linearly over
    /// seconds of game time (at once for 0 or less). Replaces a transition that is running.
    void TransitionToSnapshot(const AudioMixerSnapshot& snapshot, float seconds);
    bool InTransition() const { return !transition_.empty(); }
    /// Advances a running transition; Audio calls it every frame.
    void Advance(float dt);

    /// Null when there is none.
    const AudioMixerGroup* FindGroup(std::string_view group) const;
    /// 0..1: the product of the group's and its parents' volumes; 1 for a group that does not exist.
    float GroupGain(std::string_view group) const;

    void OnLoaded() override;

  private:
    struct Moving {
        size_t parameter;
        float from, to;
    };
    void Apply(size_t parameter, float value);

    std::vector<float> values_;
    /// Index into groups of each parameter that is a group's volume, else -1.
    std::vector<int> groupOf_;
    std::vector<Moving> transition_;
    float transitionTime_ = 0, transitionLength_ = 0;
};

/// Decibels to a gain factor: 0 dB is 1, -80 dB or less is 0.
float DecibelsToGain(float decibels);

}  // namespace engine
