/*
 * Passes a command's request to go on or stop to its flowchart, which moves the block; the command
 * keeps no progress of its own.
 */
#include "toolkit/Command.h"

#include "toolkit/Block.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

void Command::Continue() {
    Continue(index_ + 1);
}

void Command::Continue(size_t commandIndex) {
    // A late call, after the block has stopped or moved to another command, must not move it.
    if (!IsExecuting())
        return;
    block_->GetFlowchart().Advance(*block_, commandIndex);
}

void Command::StopParentBlock() {
    block_->GetFlowchart().StopBlock(*block_);
}

bool Command::IsExecuting() const {
    return block_ && block_->GetState() == Block::State::Waiting && block_->ActiveIndex() == index_;
}

void Command::Successors(Step& step) const {
    step.next.push_back({Successor::Kind::Next, index_ + 1});
}

Flowchart& Command::GetFlowchart() const {
    return block_->GetFlowchart();
}

}  // namespace toolkit
