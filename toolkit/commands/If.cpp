/*
 * Branches within one flat command list: the clauses of a chain and their bodies lie side by side
 * in the block, tied together by indices. An if whose condition fails hands over to EnterChain,
 * which walks from clause to clause and continues just inside the first that applies. A clause's
 * own OnEnter is thus left for the case where the body above has run out, and it jumps past the
 * chain. The Successors methods list the same routes without evaluating a condition, so a change
 * to one side needs the same change on the other.
 */
#include "toolkit/commands/If.h"

#include "toolkit/Block.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"
#include "toolkit/commands/Else.h"
#include "toolkit/commands/ElseIf.h"
#include "toolkit/commands/End.h"

namespace toolkit {

namespace {
const auto ifType = RegisterCommand<If>({.name = "If",
                                         .category = "Flow",
                                         .help = "Runs its body when the condition holds.",
                                         .writtenAs = "write if CONDITION above an indented body"});
const auto elseIfType =
    RegisterCommand<ElseIf>({.name = "Else If",
                             .category = "Flow",
                             .help = "Runs its body when the clauses above failed and its condition holds.",
                             .writtenAs = "write else if CONDITION below the body of an if"});
const auto elseType = RegisterCommand<Else>({.name = "Else",
                                             .category = "Flow",
                                             .help = "Runs its body when every clause above failed.",
                                             .writtenAs = "write else below the body of an if"});
const auto endType = RegisterCommand<End>({.name = "End",
                                           .category = "Flow",
                                           .help = "Closes a condition or a choice.",
                                           .writtenAs = "a body ends where its indentation does"});
}  // namespace

void If::OnEnter() {
    if (!condition) {
        Unreadable();
        return;
    }
    if (condition->Evaluate())
        Continue();
    else
        EnterChain(nextClause);
}

// Indices count from the start of the block. With an if at 2, an else-if at 4, an else at 6 and
// the end at 8, and both conditions false, the walk starts at 4, moves to 6 and continues at 7,
// the first command of the else body.
void If::EnterChain(size_t index) {
    auto& commands = ParentBlock().CommandList();
    while (index < commands.size()) {
        Command* clause = commands[index].get();
        if (auto* elseIf = dynamic_cast<ElseIf*>(clause)) {
            if (!elseIf->condition) {
                // Called on the else-if, so the failure names the clause that could not be read
                // and not the if that started the walk.
                elseIf->Unreadable();
                return;
            }
            if (elseIf->condition->Evaluate()) {
                Continue(index + 1);
                return;
            }
            index = elseIf->nextClause;
        } else if (dynamic_cast<Else*>(clause)) {
            Continue(index + 1);
            return;
        } else {
            // An End is no clause: no condition held and there is no else, so the story goes on
            // below the chain.
            break;
        }
    }
    Continue(endIndex + 1);
}

void If::Successors(Step& step) const {
    using Kind = Successor::Kind;
    if (!condition) {
        step.next.push_back({.kind = Kind::Return});
        return;
    }
    step.next.push_back(
        {.kind = Kind::Next, .index = CommandIndex() + 1, .when = condition.get(), .via = this});
    auto& commands = ParentBlock().CommandList();
    for (size_t index = nextClause; index < commands.size();) {
        const Command* clause = commands[index].get();
        if (auto* elseIf = dynamic_cast<const ElseIf*>(clause)) {
            if (!elseIf->condition) {
                // The clauses listed so far stay, since one of them may still be taken; the walk
                // stops here because EnterChain would not get past this clause either.
                step.next.push_back({.kind = Kind::Return, .via = elseIf});
                return;
            }
            step.next.push_back(
                {.kind = Kind::Next, .index = index + 1, .when = elseIf->condition.get(), .via = elseIf});
            index = elseIf->nextClause;
        } else if (dynamic_cast<const Else*>(clause)) {
            step.next.push_back({.kind = Kind::Next, .index = index + 1, .via = clause});
            // An else takes whatever is left, so the way past the end is not added after it.
            return;
        } else {
            break;
        }
    }
    step.next.push_back({.kind = Kind::Next, .index = endIndex + 1});
}

// Replaces the listing inherited from If, which would offer the rest of the chain again from the
// middle.
void ElseIf::Successors(Step& step) const {
    step.next.push_back({.kind = Successor::Kind::Next, .index = endIndex + 1});
}

void Else::Successors(Step& step) const {
    step.next.push_back({.kind = Successor::Kind::Next, .index = endIndex + 1});
}

void End::Successors(Step& step) const {
    // Mirrors OnEnter: at index 8 with jumpTo unset this gives 9, with jumpTo 20 it gives 20.
    step.next.push_back(
        {.kind = Successor::Kind::Next, .index = jumpTo == SIZE_MAX ? CommandIndex() + 1 : jumpTo});
}

void If::Unreadable() {
    GetFlowchart().Fail(*this, "the condition could not be read");
}

std::string If::GetSummary() const {
    return condition ? condition->Describe() : std::string();
}

}  // namespace toolkit
