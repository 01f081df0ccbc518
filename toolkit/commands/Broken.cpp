#include "toolkit/commands/Broken.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {
const auto registration = RegisterCommand<Broken>({.name = "Broken Line",
                                                   .category = "Error",
                                                   .help = "A line of the story file that could not be read.",
                                                   .writtenAs = "it stands where a line could not be read"});
}

void Broken::Successors(Step& step) const {
    // For a walk of the story the block ends here, so the commands after it are not reached from
    // this one.
    step.next.push_back({.kind = Successor::Kind::Return});
}

void Broken::OnEnter() {
    GetFlowchart().Fail(*this, problem);
}

}  // namespace toolkit
