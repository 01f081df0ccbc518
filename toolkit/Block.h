#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Command.h"
#include "toolkit/SourcePos.h"

namespace toolkit {

class Flowchart;

/// A named list of commands that run one after another.
class Block {
  public:
    enum class State { Idle, Ready, Waiting };

    Block(Flowchart& flowchart, std::string name) : flowchart_(flowchart), name_(std::move(name)) {}

    const std::string& BlockName() const { return name_; }
    Flowchart& GetFlowchart() const { return flowchart_; }
    const std::vector<std::unique_ptr<Command>>& CommandList() const { return commands_; }
    /// Appends a command; the block owns it.
    Command& Add(std::unique_ptr<Command> command);

    bool IsExecuting() const { return state_ != State::Idle; }
    State GetState() const { return state_; }
    /// The command the block is at; null while idle.
    Command* ActiveCommand() const;
    size_t ActiveIndex() const { return index_; }
    /// The block that called this one and waits for it; null when none does.
    Block* Caller() const { return caller_; }
    /// Where the caller goes on once this block has finished.
    size_t ResumeIndex() const { return resume_; }

    SourcePos where;

  private:
    friend class Flowchart;
    Flowchart& flowchart_;
    std::string name_;
    std::vector<std::unique_ptr<Command>> commands_;
    State state_ = State::Idle;
    size_t index_ = 0;
    Block* caller_ = nullptr;
    size_t resume_ = 0;
};

}  // namespace toolkit
