/*
 * Hands control to another block and tells the flowchart where to resume; Successors describes the
 * same path to tools.
 */
#include "toolkit/commands/Call.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {
const auto registration =
    RegisterCommand<Call>({.name = "Call",
                           .category = "Flow",
                           .help = "Runs another block, then goes on after this command.",
                           .writtenAs = "write call BLOCK"});
}

void Call::OnEnter() {
    // A call at index 4 resumes at 5. When the block cannot be called, the story goes on here
    // instead of standing still.
    if (!GetFlowchart().CallBlock(*target, ParentBlock(), CommandIndex() + 1))
        Continue();
}

void Call::Successors(Step& step) const {
    step.next.push_back({.kind = Successor::Kind::Call, .index = CommandIndex() + 1, .block = target});
}

std::string Call::GetSummary() const {
    return target ? target->BlockName() : std::string();
}

}  // namespace toolkit
