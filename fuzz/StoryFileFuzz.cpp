// The story file reader: any text reads to a flowchart and a list of problems, each at a line of the text,
// and every command it made can be listed and says where the story goes on from it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    toolkit::Flowchart flowchart;
    flowchart.source = "story/fuzz.story";
    auto problems = flowchart.LoadStory(text, nullptr);
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const toolkit::StoryError& e : problems)
        if (e.pos.line < 1 || e.pos.line > lines || e.pos.column < 1 || e.message.empty())
            std::abort();
    for (auto& block : flowchart.Blocks())
        for (auto& command : block->CommandList()) {
            if (command->Info().name.empty() || command->ItemId() < 1)
                std::abort();
            (void)command->GetSummary();
            // Every way on stays inside the flowchart: an index at most one past its block, a block of its
            // own.
            toolkit::Step step;
            command->Successors(step);
            for (const toolkit::Successor& way : step.next)
                if (way.index > block->CommandList().size() ||
                    (way.block && !flowchart.FindBlock(way.block->BlockName())))
                    std::abort();
        }
    return 0;
}
