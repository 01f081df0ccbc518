#pragma once

#include <memory>
#include <string>

#include "toolkit/Command.h"

namespace engine {
class AudioMixer;
}

/// Sets one exposed parameter of an audio mixer and goes on at once.
class SetMixerParameter : public toolkit::Command {
  public:
    /// Target AudioMixer; the story must set it.
    std::shared_ptr<engine::AudioMixer> mixer;
    /// Name of exposed parameter.
    std::string parameterName;
    /// New float value of the parameter.
    float parameterValue = 0;

    void OnEnter() override;
    std::string GetSummary() const override;
    toolkit::Color32 GetButtonColor() const override { return {242, 209, 176, 255}; }
};
