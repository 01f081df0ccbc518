#pragma once

#include "toolkit/Command.h"

namespace toolkit {

/// The last clause of an if; reached by the end of the body above it, it goes on after the chain's end.
class Else : public Command {
  public:
    size_t endIndex = 0;

    void OnEnter() override { Continue(endIndex + 1); }
    void Successors(Step& step) const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
