/*
 * Empties the flowchart's rollback on entry and goes straight on, so steps recorded earlier can no
 * longer be taken back.
 */
#include "toolkit/commands/Checkpoint.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {
const auto registration = RegisterCommand<Checkpoint>(
    {.name = "Checkpoint", .category = "Flow", .help = "Rollback stops here.", .keyword = "checkpoint"});
}  // namespace

void Checkpoint::OnEnter() {
    GetFlowchart().Rollback().Clear();
    Continue();
}

}  // namespace toolkit
