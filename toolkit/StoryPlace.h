#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class Block;
class Flowchart;

/// Where a block stands, by the # ids of the story file's lines rather than by item numbers, so that a save
/// finds its line again in a later version of the chapter.
struct StoryPlace {
    std::string block;
    /// The line's own id; empty when it has none.
    std::string id;
    /// Else the nearest line above it in its block that has an id (empty: the block's start), and how many
    /// commands below that line it stands.
    std::string after;
    int steps = 0;
    /// The kind of command there ("Say"); empty past the block's last command.
    std::string command;
    /// Ids of lines above it in its block, nearest first: where the story goes on when its line is gone.
    std::vector<std::string> earlier;
};

/// A command in a block: its index (the block's length for the place past its last command).
struct Spot {
    Block* block = nullptr;
    size_t index = 0;
};

/// The lines of a flowchart by their # ids.
class LineIndex {
  public:
    explicit LineIndex(const Flowchart& flowchart);
    const Spot* Find(std::string_view id) const;

  private:
    std::map<std::string, Spot, std::less<>> lines_;
};

/// The place of a block's command, by ids.
StoryPlace PlaceOf(const Block& block, size_t index);
/// Where a place is in this version of the story: its own line, else the command of its kind where it stood
/// among the lines around it (exact), else the nearest earlier line still there (not exact). Nothing when
/// none is left.
std::optional<Spot> Resolve(const StoryPlace& place, const Flowchart& flowchart, const LineIndex& lines,
                            bool& exact);

}  // namespace toolkit
