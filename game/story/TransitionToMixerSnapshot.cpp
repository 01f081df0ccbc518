/*
 * Lets a story command start a move to a named mixer snapshot. OnEnter reports a failure and does
 * not continue when no mixer is set; otherwise it looks the snapshot up by name, hands it to the
 * mixer with the transition time and continues without waiting. GetSummary describes the same
 * fields, writing the time through MixerNumberText.
 */
#include "game/story/TransitionToMixerSnapshot.h"

#include <charconv>

#include "engine/audio/AudioMixer.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace {

const auto registration = toolkit::RegisterCommand<TransitionToMixerSnapshot>(
                              {.name = "Transition to Mixer Snapshot",
                               .category = "Audio",
                               .help = "Transition mixer values to selected snapshot."})
                              .Param("mixer", &TransitionToMixerSnapshot::mixer)
                              .Param("snapshotName", &TransitionToMixerSnapshot::snapshotName)
                              .Param("transitionTime", &TransitionToMixerSnapshot::transitionTime);

}  // namespace

// The shortest form of a float fits in 32 characters; 0.5 gives "0.5".
std::string MixerNumberText(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

void TransitionToMixerSnapshot::OnEnter() {
    if (!mixer) {
        GetFlowchart().Fail(*this, "no target mixer selected");
        return;
    }
    // An unknown snapshot name leaves the mix as it is, and the story still goes on.
    if (const engine::AudioMixerSnapshot* snapshot = mixer->FindSnapshot(snapshotName))
        mixer->TransitionToSnapshot(*snapshot, transitionTime);
    Continue();
}

std::string TransitionToMixerSnapshot::GetSummary() const {
    if (!mixer)
        return "No target mixer selected";
    return "Transition to " + snapshotName + " of " + mixer->name + " in " + MixerNumberText(transitionTime) +
           "seconds";
}
