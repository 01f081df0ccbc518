#pragma once

#include <memory>
#include <string>

#include "toolkit/Command.h"

namespace engine {
class AudioMixer;
}

/// Starts moving an audio mixer to one of its snapshots and goes on at once, while the mix moves.
class TransitionToMixerSnapshot : public toolkit::Command {
  public:
    /// Target AudioMixer; the story must set it.
    std::shared_ptr<engine::AudioMixer> mixer;
    /// Name of snapshot.
    std::string snapshotName;
    /// Transition time, in seconds of game time, 0 to 60.
    float transitionTime = 1;

    void OnEnter() override;
    std::string GetSummary() const override;
    toolkit::Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};

/// A number as the mixer commands' summaries write it: shortest decimal form, no exponent for everyday
/// values ("-20", "0.5").
std::string MixerNumberText(float value);
