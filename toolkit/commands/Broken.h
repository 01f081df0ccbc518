#pragma once

#include <string>

#include "toolkit/Command.h"

namespace toolkit {

/// Stands where a story file has a line that could not be read: reached, it logs the problem and stops
/// its block, so the game goes on without playing a line that was meant otherwise.
class Broken : public Command {
  public:
    std::string problem;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override { return problem; }
    Color32 GetButtonColor() const override { return {255, 120, 120, 255}; }
};

}  // namespace toolkit
