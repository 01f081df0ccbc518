#pragma once

#include "toolkit/Command.h"

namespace toolkit {

/// Runs another block, then goes on after this command.
class Call : public Command {
  public:
    Block* target = nullptr;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
