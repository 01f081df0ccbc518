#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolkit/StoryHistory.h"

namespace toolkit {

class Flowchart;

/// Saves as JSON: the variables, where each block stands (and who called it), the commands' run-time state
/// and the history. Loading puts the story back on the same line.
class StorySave {
  public:
    /// A save as the settings store keeps it, read field by field.
    struct Game {
        /// The scene of the chapter it was made in.
        std::string scene;
        /// One object per flowchart, each with its "id".
        std::vector<nlohmann::json> flowcharts;
        std::vector<StoryHistory::Entry> history;
    };

    static std::string Write(const Game& game);
    /// Nothing, with a reason, when the text is not a save or a field of it has the wrong type.
    static std::optional<Game> Read(std::string_view text, std::string& why);

    static nlohmann::json Capture(const Flowchart& flowchart);
    /// False, changing nothing, with a reason, when the saved state does not fit the flowchart.
    static bool Restore(Flowchart& flowchart, const nlohmann::json& saved, std::string& why);
};

}  // namespace toolkit
