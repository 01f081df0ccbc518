/*
 * Feeds story sources to Flowchart::LoadStory and checks both the errors it reports and the
 * commands it builds. Most tests put a shared header in front of a short body and go through
 * Problems, which turns the errors into text with line and column. The last two tests load the
 * story directly and look at item numbers, choice indexes, line settings and string ids.
 */
#include <gtest/gtest.h>

#include "toolkit/Flowchart.h"
#include "toolkit/commands/Menu.h"
#include "toolkit/commands/Say.h"

namespace {

using toolkit::Flowchart;

// Loads the source into a flowchart of its own and formats each error with "t" as the file name,
// which gives texts such as "t:7:1: error: ...". An empty result means that the source was
// accepted.
std::vector<std::string> Problems(const std::string& source) {
    Flowchart f;
    f.source = "story/test.story";
    std::vector<std::string> out;
    for (auto& e : f.LoadStory(source, nullptr))
        out.push_back(toolkit::FormatError("t", e));
    return out;
}

const char* kHeader =
    "@character Lia name=\"Lía\" color=#E07A5F portraits=neutral,happy\n"
    "@var together = false\n"
    "@var tries = 0\n"
    "@var ratio = 0.5\n"
    "@var PlayerName = \"\"\n";

TEST(StoryParser, GoodSourcesHaveNoProblems) {
    // The bodies cover the syntax by topic: lines with portraits, settings and ids, choices with
    // conditions, if chains, assignments and calls, comments, and the @ commands. An escaped \#
    // stays part of the text instead of starting a line id. Bodies may be indented by different
    // widths, such as a choice at 2 spaces with its commands at 6.
    const char* bodies[] = {
        "== Start\nLia: Hola.\n",
        "== Start\nLia (happy): ¡Hola, {$PlayerName}!   #c1.001\n: Narración.  #c1.002\n",
        "== Start\nLia (happy) [once nowait]: Hola.\nLia [count=2 extend]: más\n",
        "== Start\n? Lia: ¿Vienes?  #q\n  * Sí.  #a\n      $together = true\n      -> Other\n  * [once] No.\n"
        "  * [if $tries > 0 and not $together] Quizá.\n== Other\n: fin\n",
        "== Start\nif $together\n  : a\nelse if $tries >= 2 or ($ratio < 1.5)\n  : b\nelse\n  : c\n",
        "== Start\n$tries += 2\n$ratio -= 1\n$ratio = 2\n$together toggle\n$PlayerName += \"x\"\n"
        "$PlayerName = $PlayerName\ncall Sub\nreturn\n== Sub\nstop\n",
        "// comment\n\n== Start\n  // indented comment\n: text with \\# hash\n",
        "== Start\n@music audio/m.ogg fade=2\n@music stop fade=1\n@ambience audio/w.ogg "
        "volume=0.5\n@ambience stop\n"
        "@sound audio/s.ogg wait\n@wait 0.5\n@show Lia happy at=left\n@hide Lia fade=0\n@load Menu\n"
        "@active Canvas/Panel false\n@trigger Kite Climb\n@Say character=Lia portrait=happy "
        "waitForClick=false: Hola  #s1\n",
    };
    for (const char* body : bodies)
        EXPECT_EQ(Problems(std::string(kHeader) + body), std::vector<std::string>{}) << body;
}

TEST(StoryParser, BadSourcesNameLineAndColumn) {
    // The column counts from 1 and points at the part that is wrong, not at the start of the line.
    // In "-> Strat" the block name starts at column 4, and in "call Sart" at column 6. A near name
    // is offered as a suggestion, as Start is for Strat, while Ensallo is too far from any block
    // to get one.
    struct Case {
        std::string body;
        std::string problem;
    };
    // The header takes lines 1 to 5.
    const Case cases[] = {
        {"== Start\nLai: Hola.\n", "t:7:1: error: unknown character \"Lai\" (did you mean \"Lia\"?)"},
        {"== Start\nTeo: Hola.\n", "t:7:1: error: unknown character \"Teo\""},
        {"== Start\n-> Strat\n", "t:7:4: error: jump to a missing block \"Strat\" (did you mean \"Start\"?)"},
        {"== Start\ncall Sart\n", "t:7:6: error: call of a missing block \"Sart\" (did you mean \"Start\"?)"},
        {"== Start\n$trie = 1\n", "t:7:1: error: unknown variable $trie (did you mean \"$tries\"?)"},
        {"== Start\nif $togehter\n  : x\n",
         "t:7:4: error: unknown variable $togehter (did you mean \"$together\"?)"},
        {"== Start\n-> Ensallo\n", "t:7:4: error: jump to a missing block \"Ensallo\""},
        {"== Start\n$tries = \"tres\"\n", "t:7:10: error: $tries is integer, \"tres\" is string"},
        {"== Start\n$nope = 1\n",
         "t:7:1: error: unknown variable $nope (declare it with @var above the blocks)"},
        {"== Start\n@frobnicate 3\n", "t:7:1: error: unknown command @frobnicate"},
        {"== Start\nif $tries\n: x\n", "t:7:1: error: expected an indented body below"},
        {"== Start\nif $tries > \"a\"\n  : x\n", "t:7:4: error: cannot compare integer with string"},
        {"== Start\n  : a\n    : b\n", "t:8:5: error: unexpected indentation: 4 spaces, expected 2"},
        {"== Start\nLia (sad): Hola.\n", "t:7:6: error: Lia has no portrait \"sad\""},
        {"== Start\n: a  #x\n: b  #x\n", "t:8:6: error: line identifier #x is used twice"},
        {"== Start\n$tries toggle\n", "t:7:8: error: only a boolean toggles; $tries is integer"},
        {"== Start\nelse\n  : a\n", "t:7:1: error: else without an if above it at the same depth"},
        {": early\n== Start\n",
         "t:6:1: error: expected a directive (@character, @var, @tag, @flowchart, @start) or a block heading "
         "(== "
         "Name)"},
        {"== Start\n\tLia: x\n", "t:7:1: error: indent with spaces, not tabs"},
        {"== Start\n@wait \"1\n", "t:7:7: error: this quotation mark is not closed"},
        {"== Start\n? ¿Vienes?\n: no choices\n", "t:7:1: error: expected choices (* ...) below the question"},
        {"== Start\ncall Nowhere\n", "t:7:6: error: call of a missing block \"Nowhere\""},
        {"== Start\ncall NoSuchType.Method\n", "t:7:6: error: no component type \"NoSuchType\""},
        {"== Start\n== Start\n", "t:7:4: error: a block named \"Start\" is already there"},
        {"@character Teo color=#GG0000\n== Start\n", "t:6:16: error: expected a colour #RRGGBB"},
        {"== Start\n@show Lia at=lft\n", "t:7:11: error: at: expected left, center or right, not \"lft\""},
        {"== Start\n@wait soon\n", "t:7:7: error: duration: expected a number, not \"soon\""},
        {"== Start\n@show Lia sad\n", "t:7:11: error: portrait: Lia has no portrait \"sad\""},
        {"== Start\n@music a.ogg speed=2\n", "t:7:14: error: @Play Music has no setting \"speed\""},
        // Commands that story files write in a syntax of their own, and commands without what they need.
        {"== Start\n@Jump\n", "t:7:1: error: @Jump is not written with @: write -> BLOCK"},
        {"== Start\n@Call\n", "t:7:1: error: @Call is not written with @: write call BLOCK"},
        {"== Start\n@If\n",
         "t:7:1: error: @If is not written with @: write if CONDITION above an indented body"},
        {"== Start\n@Set Variable\n",
         "t:7:1: error: @Set Variable is not written with @: write $NAME = VALUE"},
        {"== Start\n@Menu\n", "t:7:1: error: @Menu is not written with @: write * TEXT for each choice"},
        {"== Start\n@music\n", "t:7:1: error: @Play Music needs \"musicClip\""},
        {"== Start\n@show\n", "t:7:1: error: @Show Character needs \"character\""},
        {"== Start\n@active Canvas/Panel\n", "t:7:1: error: @Set Active needs \"activeState\""},
        {"== Start\n@trigger Kite\n", "t:7:1: error: @Set Anim Trigger needs \"parameterName\""},
        {"== Start\n@trigger\n",
         "t:7:1: error: @Set Anim Trigger needs \"targetObject\" and \"parameterName\""},
    };
    for (const Case& c : cases) {
        auto problems = Problems(std::string(kHeader) + c.body);
        ASSERT_FALSE(problems.empty()) << c.body;
        // Compares the first problem alone, so a case may report more after it. The ASSERT above
        // keeps front() from being called on an empty vector.
        EXPECT_EQ(problems.front(), c.problem) << c.body;
    }
}

// A slip that throws the lines after it out of place is told once, with the indentation that would fit.
TEST(StoryParser, OneMistakeGivesOneError) {
    struct Case {
        std::string body;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"== Start\n? Q\n  * A\n      : a\n   * B\n      : b\n  * C\n      : c\n: after\n",
         {"t:10:4: error: unexpected indentation: 3 spaces, expected 2"}},
        {"== Start\n: a\n  : b\n  : c\n: d\n",
         {"t:8:3: error: unexpected indentation: 2 spaces, expected 0"}},
        {"== Start\n? ¿Vienes?\n  - Sí.\n      -> Start\n  - No.\n      : Vale.\n: after\n",
         {"t:7:1: error: expected choices (* ...) below the question"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Problems(std::string(kHeader) + c.body), c.problems) << c.body;
}

// Reading and running a condition or a body recurse once per level: past a limit, one clear error.
TEST(StoryParser, DeepNestingIsRefusedWithAClearMessage) {
    // Builds the long inputs below, which go far past the limit so that a parser that kept
    // recursing would be likely to run out of stack.
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string tooDeep =
        "a condition nests at most 64 deep (parentheses, not, and, or): split it with a variable";
    // Each expected column is that of the 65th level. Parentheses start at column 4, so the 65th
    // is at 4 + 64 = 68. Each "not " takes four columns, which gives 4 + 4 * 64 = 260. The first
    // "and" is at column 14 and they repeat every 14 columns, which gives 14 + 14 * 64 = 910.
    struct Case {
        std::string body;
        std::string problem;
    };
    const Case cases[] = {
        {"== Start\nif " + repeat("(", 30000) + "$tries" + repeat(")", 30000) + "\n  : x\n",
         "t:7:68: error: " + tooDeep},
        {"== Start\nif " + repeat("not ", 100000) + "$together\n  : x\n", "t:7:260: error: " + tooDeep},
        {"== Start\nif $together" + repeat(" and $together", 100000) + "\n  : x\n",
         "t:7:910: error: " + tooDeep},
        {[&] {
             std::string body = "== Start\n";
             for (int i = 0; i < 3000; ++i)
                 body += std::string(static_cast<size_t>(i), ' ') + "if $together\n";
             return body + std::string(3000, ' ') + ": x\n";
         }(),
         "t:71:65: error: bodies nest at most 64 deep"},
    };
    for (const Case& c : cases) {
        auto problems = Problems(std::string(kHeader) + c.body);
        // One mistake must give one error, however many levels follow it. The body is cut to 80
        // characters in the message because these sources run to many thousands.
        ASSERT_EQ(problems.size(), 1u) << c.body.substr(0, 80);
        EXPECT_EQ(problems.front(), c.problem);
    }
    // Up to the limit a condition reads.
    EXPECT_EQ(Problems(std::string(kHeader) + "== Start\nif " + repeat("(", 60) + "$tries" + repeat(")", 60) +
                       "\n  : x\n"),
              std::vector<std::string>{});
}

// The source puts two choices in block A, the first with a line in its body. The parser adds an
// end command after each choice, and these take item numbers too. A therefore uses 1 to 6, and the
// numbering goes on with 7 in B instead of starting again.
TEST(StoryParser, CommandsGetItemNumbersInFileOrder) {
    Flowchart f;
    ASSERT_TRUE(
        f.LoadStory(std::string(kHeader) + "== A\nLia: one\n* x\n  : two\n* y\n== B\n: three\n", nullptr)
            .empty());
    auto& a = f.FindBlock("A")->CommandList();
    ASSERT_EQ(a.size(), 6u);  // say, choice, say, end, choice, end
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i]->ItemId(), static_cast<int>(i) + 1);
    EXPECT_EQ(f.FindBlock("B")->CommandList()[0]->ItemId(), 7);
    auto* first = dynamic_cast<toolkit::Menu*>(a[1].get());
    ASSERT_NE(first, nullptr);
    // The first choice of a menu lists where its choices stand, indexes 1 and 4, and where the
    // story goes on after them. Here that is 6, one past the last command of the block.
    EXPECT_EQ(first->choices, (std::vector<size_t>{1, 4}));
    EXPECT_EQ(first->afterIndex, 6u);
}

// The flowchart directive goes in front of the header because its name becomes part of the ids
// made for lines that have none.
TEST(StoryParser, SayLineSettingsAndStringIds) {
    Flowchart f;
    ASSERT_TRUE(f.LoadStory(std::string("@flowchart c1\n") + kHeader +
                                "== A\nLia (happy) [once extend]: ¡Hola!  #c1.001\n: Solo.\n",
                            nullptr)
                    .empty());
    auto* say = dynamic_cast<toolkit::Say*>(f.FindBlock("A")->CommandList()[0].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->storyText, "¡Hola!");
    // The setting "once" is stored as two fields: not shown each time, and a count of 1.
    EXPECT_FALSE(say->showAlways);
    EXPECT_EQ(say->showCount, 1);
    EXPECT_TRUE(say->extendPrevious);
    EXPECT_EQ(say->GetStringId(), "c1.001");
    EXPECT_EQ(say->GetSummary(), "EXTEND: \"¡Hola!\"");
    auto* narration = dynamic_cast<toolkit::Say*>(f.FindBlock("A")->CommandList()[1].get());
    // Without an id in the source, one is built from the flowchart name, the item number and the
    // speaker. This is item 2 of c1, and narration has no speaker, so the id ends in a dot.
    EXPECT_EQ(narration->GetStringId(), "SAY.c1.2.");
    EXPECT_EQ(narration->GetSummary(), "\"Solo.\"");
    engine::Color lia = f.FindCharacter("Lia")->nameColor;
    EXPECT_NEAR(lia.r, 0xE0 / 255.0f, 1e-6);
    EXPECT_NEAR(lia.g, 0x7A / 255.0f, 1e-6);
    EXPECT_NEAR(lia.b, 0x5F / 255.0f, 1e-6);
}

}  // namespace
