/*
 * Hands control to the target block through the flowchart and does not call Continue, so the
 * commands below it are not reached from here.
 */
#include "toolkit/commands/Jump.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {
const auto registration = RegisterCommand<Jump>(
    {.name = "Jump", .category = "Flow", .help = "Goes on in another block.", .writtenAs = "write -> BLOCK"});
}

void Jump::OnEnter() {
    GetFlowchart().JumpToBlock(ParentBlock(), *target);
}

void Jump::Successors(Step& step) const {
    // Names a block instead of an index, as the way on lies outside this command list.
    step.next.push_back({.kind = Successor::Kind::Jump, .block = target});
}

std::string Jump::GetSummary() const {
    return target ? target->BlockName() : std::string();
}

}  // namespace toolkit
