#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolkit/StoryHistory.h"
#include "toolkit/StoryPlace.h"

namespace toolkit {

class Flowchart;

/// One flowchart's part of the state: its variables, how often its lines were shown (by id), where its
/// blocks stand and who called them.
struct FlowchartState {
    struct Running {
        StoryPlace at;
        /// The block that called this one and waits for it; empty when none does.
        std::string caller;
        /// Where the caller goes on once this block has finished.
        std::optional<StoryPlace> resume;
    };
    std::string id;
    /// By variable name; typed when applied.
    std::map<std::string, nlohmann::json> variables;
    /// Run-time state of commands by their string id (a line's show count, a choice taken).
    std::map<std::string, int> counts;
    std::vector<Running> running;
    /// A save of the first format names commands by item number, which holds only for the version of the
    /// story it was made in: it is kept as written and read against the story when applied.
    nlohmann::json firstFormat;
};

/// Everything of a chapter that changes while it plays, as saves keep it: the scene, each flowchart's state
/// and the history. Saved as JSON with its format version; this build reads the versions from
/// kOldestReadable to kVersion.
class StoryState {
  public:
    static constexpr int kVersion = 2;
    static constexpr int kOldestReadable = 1;

    std::string scene;
    std::vector<FlowchartState> flowcharts;
    std::vector<StoryHistory::Entry> history;

    static FlowchartState Capture(const Flowchart& flowchart);
    std::string Write() const;
    /// Nothing, with a reason, when the text is not a save this build reads or a field has the wrong type.
    static std::optional<StoryState> Read(std::string_view text, std::string& why);
    /// The state of the flowchart with that id; null when the save has none.
    const FlowchartState* Find(std::string_view flowchartId) const;

    /// How a flowchart took a state.
    enum class Fit { Exact, Earlier, None };
    /// Puts the flowchart where the state stood. A line that is gone resumes at the nearest earlier line that
    /// is still there (Earlier). None, changing nothing, with a reason, when no line fits or a variable has
    /// another type.
    static Fit Apply(const FlowchartState& state, Flowchart& flowchart, std::string& why);
};

}  // namespace toolkit
