#pragma once

#include "toolkit/Command.h"

namespace toolkit {

/// Ends the block; a block that called it goes on.
class Return : public Command {
  public:
    void OnEnter() override;
    void Successors(Step& step) const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

/// Ends the block and every block that called it.
class Stop : public Command {
  public:
    void OnEnter() override;
    void Successors(Step& step) const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
