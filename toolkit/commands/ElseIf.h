#pragma once

#include "toolkit/commands/If.h"

namespace toolkit {

/// A further clause of an if; reached by the end of the body above it, it goes on after the chain's end.
class ElseIf : public If {
  public:
    void OnEnter() override { Continue(endIndex + 1); }
    void Successors(Step& step) const override;
};

}  // namespace toolkit
