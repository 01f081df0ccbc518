#pragma once

#include "toolkit/Command.h"

namespace toolkit {

/// A point the player cannot step back over: what came before it is settled.
class Checkpoint : public Command {
  public:
    void OnEnter() override;
    Color32 GetButtonColor() const override { return {235, 216, 184, 255}; }
};

}  // namespace toolkit
