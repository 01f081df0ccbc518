/*
 * Writes one value to an audio mixer as a story command. OnEnter sets the parameter and continues
 * within the same call, so the command never waits.
 */
#include "game/story/SetMixerParameter.h"

#include "engine/audio/AudioMixer.h"
#include "game/story/TransitionToMixerSnapshot.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace {

const auto registration =
    toolkit::RegisterCommand<SetMixerParameter>({.name = "Set Mixer Parameter",
                                                 .category = "Audio",
                                                 .help = "Sets parameter value for target AudioMixer."})
        .Param("mixer", &SetMixerParameter::mixer)
        .Param("parameterName", &SetMixerParameter::parameterName)
        .Param("parameterValue", &SetMixerParameter::parameterValue);

}  // namespace

void SetMixerParameter::OnEnter() {
    if (!mixer) {
        // Continue is not called on this path; what happens next is left to the flowchart's Fail.
        GetFlowchart().Fail(*this, "no target mixer selected");
        return;
    }
    mixer->SetFloat(parameterName, parameterValue);
    Continue();
}

std::string SetMixerParameter::GetSummary() const {
    // Checked here too, because the summary reads the mixer's name and may be asked for before one
    // is set.
    if (!mixer)
        return "No target mixer selected";
    return "Set " + parameterName + " of " + mixer->name + " to " + MixerNumberText(parameterValue);
}
