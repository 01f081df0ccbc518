#include "toolkit/commands/Jump.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {
const auto registration = RegisterCommand<Jump>(
    {.name = "Jump", .category = "Flow", .help = "Goes on in another block.", .writtenAs = "write -> BLOCK"});
}

void Jump::OnEnter() {
    GetFlowchart().JumpToBlock(ParentBlock(), *target);
}

std::string Jump::GetSummary() const {
    return target ? target->BlockName() : std::string();
}

}  // namespace toolkit
