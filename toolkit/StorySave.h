#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace toolkit {

class Flowchart;

/// Saves as JSON: the variables, where each block stands (and who called it), the commands' run-time state
/// and the history. Loading puts the story back on the same line.
class StorySave {
  public:
    static nlohmann::json Capture(const Flowchart& flowchart);
    /// False, changing nothing, with a reason, when the saved state does not fit the flowchart.
    static bool Restore(Flowchart& flowchart, const nlohmann::json& saved, std::string& why);
};

}  // namespace toolkit
