/*
 * Gives each appended command its block and position, which Command::IsExecuting later compares
 * with the block's state.
 */
#include "toolkit/Block.h"

namespace toolkit {

Command& Block::Add(std::unique_ptr<Command> command) {
    command->block_ = this;
    // Taken before push_back, so the first command gets 0.
    command->index_ = commands_.size();
    commands_.push_back(std::move(command));
    return *commands_.back();
}

Command* Block::ActiveCommand() const {
    if (state_ == State::Idle || index_ >= commands_.size())
        return nullptr;
    return commands_[index_].get();
}

}  // namespace toolkit
