/*
 * Offers a whole menu from its first choice: that command walks the indices in choices, gives the
 * presenter those on offer and then waits, without calling Continue, until one of the callbacks
 * runs. The callback marks the choice as visited and goes on in the body below it. When the menu
 * stands under a question that did not wait for a click, resuming starts at that question, so both
 * appear together again.
 */
#include "toolkit/commands/Menu.h"

#include "engine/core/Log.h"
#include "engine/scene/Services.h"
#include "toolkit/Block.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/CustomTag.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"
#include "toolkit/Successors.h"
#include "toolkit/commands/Say.h"

namespace toolkit {

namespace {
const auto registration =
    RegisterCommand<Menu>({.name = "Menu",
                           .category = "Narrative",
                           .help = "Offers a choice; its body runs when the player takes it.",
                           .writtenAs = "write * TEXT for each choice"});
}

void Menu::OnEnter() {
    StoryPresenter& presenter = StorySession::Of(GetFlowchart().GetServices()).Presenter();
    if (!presenter.BeginChoices()) {
        GetFlowchart().Fail(*this, "no menu dialog in the scene");
        return;
    }
    auto& commands = ParentBlock().CommandList();
    for (size_t index : choices) {
        // The cast is unchecked: choices must hold only indices of Menu commands in this block.
        auto* choice = static_cast<Menu*>(commands[index].get());
        if (!choice->IsOffered())
            continue;
        std::string shown = choice->text;
        // Works on a copy, so the stored text keeps its tags. Tags are applied before variables
        // are filled in, so a variable's value does not go through the tag step.
        ApplyCustomTags(shown, StorySession::Of(GetFlowchart().GetServices()).tags);
        // Runs later, when the player chooses. Continue is called on the first choice, the command
        // that is executing, whichever choice was taken; a choice at index 7 leads to 8. The old
        // visited state goes to the rollback before it is overwritten.
        bool added = presenter.AddChoice(GetFlowchart().SubstituteVariables(shown), [this, choice] {
            GetFlowchart().Rollback().Changed(*choice, choice->visited ? 1 : 0);
            choice->visited = true;
            Continue(choice->CommandIndex() + 1);
        });
        if (!added)
            engine::Log::Warning(GetFlowchart().Where(*choice) + ": the menu has room for " +
                                 std::to_string(presenter.ChoiceRoom()) +
                                 " choices; this one is not offered");
    }
    // With nothing on offer no callback could ever come, so the story skips the menu instead of
    // waiting on it.
    if (presenter.ChoiceCount() == 0) {
        Continue(afterIndex);
        return;
    }
    presenter.ShowChoices();
}

void Menu::Successors(Step& step) const {
    step.text = this;
    step.choice = true;
    auto& commands = ParentBlock().CommandList();
    for (size_t index : choices) {
        auto* choice = static_cast<const Menu*>(commands[index].get());
        step.next.push_back({.kind = Successor::Kind::Choice,
                             .index = index + 1,
                             .when = choice->condition.get(),
                             .via = choice,
                             .once = choice->hideIfVisited});
    }
    // Listed in every case, because whether a choice is on offer is known only when the menu is
    // entered.
    step.next.push_back({.kind = Successor::Kind::Next, .index = afterIndex});
}

void Menu::OnStopExecuting() {
    if (const engine::Services* services = GetFlowchart().FindServices())
        StorySession::Of(*services).Presenter().WithdrawChoices();
}

bool Menu::ResumesAtPrevious() const {
    size_t at = CommandIndex();
    // Only a Say directly above that does not wait for a click counts as the menu's question, and
    // only for the choice that holds the list.
    auto* question = at > 0 ? dynamic_cast<const Say*>(ParentBlock().CommandList()[at - 1].get()) : nullptr;
    return !choices.empty() && question && !question->waitForClick;
}

size_t Menu::ResumeIndex() {
    if (!ResumesAtPrevious())
        return CommandIndex();
    // The cast relies on ResumesAtPrevious having just found a Say there. A count of 3 drops to 2
    // and is back at 3 once the line is shown again.
    auto& question = static_cast<Say&>(*ParentBlock().CommandList()[CommandIndex() - 1]);
    // Written once more, it counts once.
    question.executionCount = std::max(0, question.executionCount - 1);
    return CommandIndex() - 1;
}

std::string Menu::GetSummary() const {
    std::string s = text;
    if (hideIfVisited)
        s += " (once)";
    if (condition)
        s += " (if " + condition->Describe() + ")";
    return s;
}

std::string Menu::GetStringId() const {
    // Without a line identifier the key is built from the item number, as in "MENU.intro.12".
    return lineId.empty() ? "MENU." + GetFlowchart().localizationId + "." + std::to_string(ItemId()) : lineId;
}

}  // namespace toolkit
