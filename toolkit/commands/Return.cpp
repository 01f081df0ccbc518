/*
 * Ends a block in two ways, both left to the flowchart and neither calling Continue: Return
 * finishes its own block alone, while Stop takes down the blocks that called it too.
 */
#include "toolkit/commands/Return.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {
const auto returnType = RegisterCommand<Return>({.name = "Return",
                                                 .category = "Flow",
                                                 .help = "Ends the block; a block that called it goes on.",
                                                 .writtenAs = "write return"});
const auto stopType = RegisterCommand<Stop>({.name = "Stop",
                                             .category = "Flow",
                                             .help = "Ends the block and every block that called it.",
                                             .writtenAs = "write stop"});
}  // namespace

void Return::OnEnter() {
    GetFlowchart().FinishBlock(ParentBlock());
}

void Return::Successors(Step& step) const {
    // Carries no index or block: where the story goes on depends on the caller, which the command
    // itself does not know.
    step.next.push_back({.kind = Successor::Kind::Return});
}

void Stop::Successors(Step& step) const {
    // A kind of its own, because after a stop no caller picks up again.
    step.next.push_back({.kind = Successor::Kind::Stop});
}

void Stop::OnEnter() {
    GetFlowchart().StopWithCallers(ParentBlock());
}

}  // namespace toolkit
