#pragma once

#include "toolkit/Command.h"
#include "toolkit/Condition.h"

namespace toolkit {

/// Sets, adds to, subtracts from or toggles a story variable.
class SetVariable : public Command {
  public:
    enum class Op { Assign, Add, Subtract, Toggle };

    Variable* variable = nullptr;
    Op op = Op::Assign;
    Operand value;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
