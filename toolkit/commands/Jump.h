#pragma once

#include "toolkit/Command.h"

namespace toolkit {

/// Goes on in another block; this one stops.
class Jump : public Command {
  public:
    Block* target = nullptr;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }
};

}  // namespace toolkit
