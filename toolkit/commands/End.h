#pragma once

#include <cstddef>

#include "toolkit/Command.h"

namespace toolkit {

/// Closes an if chain or the body of a choice (which then goes on after its menu).
class End : public Command {
  public:
    /// SIZE_MAX: the next command.
    size_t jumpTo = SIZE_MAX;

    void OnEnter() override { jumpTo == SIZE_MAX ? Continue() : Continue(jumpTo); }
    void Successors(Step& step) const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
