#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Command.h"
#include "toolkit/Condition.h"

namespace toolkit {

/// One choice of a menu; its body follows it in the block, closed by an End that goes on after the menu.
/// The first choice of a menu offers them all and waits for the player.
class Menu : public Command, public Localizable {
  public:
    std::string text;
    std::string description;
    std::string lineId;
    /// Hidden once taken.
    bool hideIfVisited = false;
    /// Shown only while it holds; null: always.
    std::unique_ptr<Condition> condition;
    /// On the first choice: the indices of the menu's choices in the block, and where the story goes on
    /// after the menu.
    std::vector<size_t> choices;
    size_t afterIndex = 0;

    bool visited = false;

    void OnEnter() override;
    /// The first choice: each choice of the menu, then the way on when none is offered.
    void Successors(Step& step) const override;
    void OnReset() override { visited = false; }
    void OnStopExecuting() override;
    /// The question before the choices is asked again.
    size_t ResumeIndex() override;
    bool ResumesAtPrevious() const override;
    int GetSavedState(bool) const override { return visited ? 1 : 0; }
    void SetSavedState(int state) override { visited = state != 0; }
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {184, 210, 235, 255}; }

    std::string GetStandardText() const override { return text; }
    void SetStandardText(const std::string& t) override { text = t; }
    std::string GetDescription() const override { return description; }
    std::string GetStringId() const override;
    std::string_view LineId() const override { return lineId; }

    bool IsOffered() const { return !(hideIfVisited && visited) && (!condition || condition->Evaluate()); }
};

}  // namespace toolkit
