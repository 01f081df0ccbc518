#pragma once

#include <memory>

#include "toolkit/Command.h"
#include "toolkit/Condition.h"

namespace toolkit {

/// Runs its body when the condition holds, else the first else-if whose condition holds, else the else.
class If : public Command {
  public:
    /// Null when the story file's condition could not be read: the clause stops its block when reached.
    std::unique_ptr<Condition> condition;
    /// Indices in the block: the next clause of the chain (else-if, else or end), and the chain's end.
    size_t nextClause = 0;
    size_t endIndex = 0;

    void OnEnter() override;
    /// The clauses of the chain in order, each with its condition, then the way past the chain's end.
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }

  protected:
    /// Goes on in the first clause from index on whose condition holds, else after the end.
    void EnterChain(size_t index);
    void Unreadable();
};

}  // namespace toolkit
