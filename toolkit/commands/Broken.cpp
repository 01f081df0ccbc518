#include "toolkit/commands/Broken.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {
const auto registration = RegisterCommand<Broken>({.name = "Broken Line",
                                                   .category = "Error",
                                                   .help = "A line of the story file that could not be read.",
                                                   .writtenAs = "it stands where a line could not be read"});
}

void Broken::OnEnter() {
    GetFlowchart().Fail(*this, problem);
}

}  // namespace toolkit
