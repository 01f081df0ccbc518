/*
 * Saves a position in a block as line ids and finds it again in a flowchart whose lines may have
 * changed. PlaceOf builds the record, and Resolve looks its ids up through a LineIndex, falling
 * back from the exact line to its surroundings to earlier lines. The index holds block pointers
 * and positions, so it must be built after the flowchart is filled and again whenever its commands
 * change.
 */
#include "toolkit/StoryPlace.h"

#include "toolkit/Block.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {

// Lines above a place that a save remembers, for when its own line is gone.
constexpr size_t kEarlierLines = 8;

std::string KindOf(const Block& block, size_t index) {
    auto& commands = block.CommandList();
    return index < commands.size() ? commands[index]->Info().name : std::string();
}

}  // namespace

StoryPlace PlaceOf(const Block& block, size_t index) {
    auto& commands = block.CommandList();
    StoryPlace p{.block = block.BlockName(), .command = KindOf(block, index)};
    if (index < commands.size())
        p.id = commands[index]->LineId();
    bool anchored = false;
    // Starts above index, so the command's own id is never its anchor. With index 5 and ids on
    // commands 1 and 3, after is the id of 3, steps is 2, and earlier lists 3, then 1.
    for (size_t i = std::min(index, commands.size()); i-- > 0;) {
        std::string_view id = commands[i]->LineId();
        if (id.empty())
            continue;
        if (!anchored) {
            p.after = id;
            p.steps = static_cast<int>(index - i);
            anchored = true;
        }
        if (p.earlier.size() < kEarlierLines)
            p.earlier.emplace_back(id);
    }
    if (!anchored)
        p.steps = static_cast<int>(index);
    return p;
}

LineIndex::LineIndex(const Flowchart& flowchart) {
    // emplace keeps the first entry, so of two lines with the same id the earlier one is found.
    for (auto& b : flowchart.Blocks())
        for (size_t i = 0; i < b->CommandList().size(); ++i)
            if (std::string_view id = b->CommandList()[i]->LineId(); !id.empty())
                lines_.emplace(std::string(id), Spot{b.get(), i});
}

const Spot* LineIndex::Find(std::string_view id) const {
    auto it = lines_.find(id);
    return it == lines_.end() ? nullptr : &it->second;
}

namespace {

// The command of the saved kind nearest to where the steps lead, between the anchor and the next line with an
// id: commands without ids added or removed there move it.
std::optional<Spot> Between(const StoryPlace& p, Block& block, std::optional<size_t> anchor) {
    auto& commands = block.CommandList();
    size_t begin = anchor ? *anchor + 1 : 0;
    size_t want = (anchor ? *anchor : 0) + static_cast<size_t>(p.steps);
    size_t end = begin;
    while (end < commands.size() && commands[end]->LineId().empty())
        ++end;
    // The end of the block counts only if no line with an id now stands between the anchor and it.
    if (p.command.empty())
        return end == commands.size() ? std::optional<Spot>(Spot{&block, end}) : std::nullopt;
    std::optional<Spot> best;
    size_t bestDistance = SIZE_MAX;
    for (size_t i = begin; i < end; ++i) {
        size_t distance = i > want ? i - want : want - i;
        // The strict comparison lets the upper of two equally near commands win: with want 5,
        // matches at 4 and 6 give 4.
        if (KindOf(block, i) == p.command && distance < bestDistance) {
            best = Spot{&block, i};
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::optional<Spot> Resolve(const StoryPlace& p, const Flowchart& flowchart, const LineIndex& lines,
                            bool& exact) {
    exact = true;
    // A place with an id of its own never tries the anchor: once that id is gone, only the earlier
    // lines are left.
    if (!p.id.empty()) {
        if (const Spot* own = lines.Find(p.id))
            return *own;
    } else if (!p.after.empty()) {
        if (const Spot* anchor = lines.Find(p.after))
            if (auto found = Between(p, *anchor->block, anchor->index))
                return found;
    } else if (Block* block = flowchart.FindBlock(p.block)) {
        if (auto found = Between(p, *block, std::nullopt))
            return found;
    }
    exact = false;
    for (const std::string& id : p.earlier)
        if (const Spot* line = lines.Find(id))
            return *line;
    return std::nullopt;
}

}  // namespace toolkit
