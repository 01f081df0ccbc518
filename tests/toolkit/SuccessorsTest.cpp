/*
 * Checks which ways on each command reports through Successors, without playing the story. Each
 * test loads a short story from text, picks commands out of a block by index and has Ways turn the
 * Step they fill into strings to compare. The first test goes through conditions, choices, a call,
 * a jump and the commands that end a block; the second takes a condition that names an undeclared
 * variable.
 */
#include <gtest/gtest.h>

#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace {

using Kind = toolkit::Successor::Kind;

// "KIND INDEX|BLOCK [if CONDITION] [once]" for each way on from a command, in order.
std::vector<std::string> Ways(const toolkit::Command& c) {
    // Indexed by the numeric value of Kind, so the order must match the enum's.
    static const char* kinds[] = {"next", "jump", "call", "return", "stop", "choice", "leave"};
    toolkit::Step step;
    c.Successors(step);
    std::vector<std::string> out;
    for (const toolkit::Successor& w : step.next) {
        std::string s = kinds[static_cast<int>(w.kind)];
        // For a call the index is where the caller goes on afterwards, so the command at 8 gives
        // "call 9 B".
        if (w.kind == Kind::Next || w.kind == Kind::Choice || w.kind == Kind::Call)
            s += " " + std::to_string(w.index);
        if (w.block)
            s += " " + w.block->BlockName();
        if (w.when)
            s += " if " + w.when->Describe();
        if (w.once)
            s += " once";
        out.push_back(s);
    }
    return out;
}

TEST(Successors, EachCommandNamesWhereTheStoryCanGoOn) {
    toolkit::Flowchart f;
    ASSERT_TRUE(f.LoadStory("@var n = 0\n== A\n"
                            "if $n == 1\n  : one\nelse if $n == 2\n  : two\nelse\n  : many\n"  // 0..6
                            "* [once] Take\n  call B\n* [if $n > 5] Leave\n  -> B\n"           // 7..12
                            "$n += 1\n"                                                        // 13
                            "== B\n: b\nreturn\nstop\n@load Menu\n",
                            nullptr)
                    .empty());
    const auto& a = f.FindBlock("A")->CommandList();
    const auto& b = f.FindBlock("B")->CommandList();
    struct Case {
        const toolkit::Command* command;
        std::vector<std::string> ways;
    };
    // The if, else if and else stand at 0, 2 and 4, so their bodies begin at 1, 3 and 5; the else
    // has no condition to print.
    const Case cases[] = {
        {a[0].get(), {"next 1 if $n == 1", "next 3 if $n == 2", "next 5"}},
        {a[2].get(), {"next 7"}},  // the end of the first body passes the other clauses
        {a[7].get(), {"choice 8 once", "choice 11 if $n > 5", "next 13"}},
        {a[8].get(), {"call 9 B"}},
        {a[9].get(), {"next 13"}},  // the end of a choice's body goes on after the menu
        {a[11].get(), {"jump B"}},
        {a[13].get(), {"next 14"}},
        {b[1].get(), {"return"}},
        {b[2].get(), {"stop"}},
        {b[3].get(), {"leave"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ways(*c.command), c.ways) << "item " << c.command->ItemId();
    toolkit::Step set;
    // Nothing has been played, so n still has its declared 0 and "+= 1" must come to 1.
    a[13]->Successors(set);
    ASSERT_EQ(set.sets, f.GetVariable("n"));
    EXPECT_EQ(set.value(), toolkit::VariableValue(1)) << "the value the game would set, from the present one";
}

// A condition that cannot be read stops the block where it stands.
TEST(Successors, AnUnreadableConditionStopsTheBlock) {
    toolkit::Flowchart f;
    // Loading reports the error, yet block A and its command still exist and can be asked.
    ASSERT_FALSE(f.LoadStory("== A\nif $nope\n  : x\n", nullptr).empty());
    EXPECT_EQ(Ways(*f.FindBlock("A")->CommandList()[0]), std::vector<std::string>{"return"});
}

}  // namespace
