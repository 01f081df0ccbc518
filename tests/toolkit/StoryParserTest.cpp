#include <gtest/gtest.h>

#include "toolkit/Flowchart.h"
#include "toolkit/commands/Menu.h"
#include "toolkit/commands/Say.h"

namespace {

using toolkit::Flowchart;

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
    struct Case {
        std::string body;
        std::string problem;
    };
    // The header takes lines 1 to 5.
    const Case cases[] = {
        {"== Start\nLai: Hola.\n", "t:7:1: unknown character \"Lai\""},
        {"== Start\n-> Ensallo\n", "t:7:4: jump to a missing block \"Ensallo\""},
        {"== Start\n$tries = \"tres\"\n", "t:7:10: $tries is integer, \"tres\" is string"},
        {"== Start\n$nope = 1\n", "t:7:1: unknown variable $nope (declare it with @var above the blocks)"},
        {"== Start\n@frobnicate 3\n", "t:7:1: unknown command @frobnicate"},
        {"== Start\nif $tries\n: x\n", "t:7:1: expected an indented body below"},
        {"== Start\nif $tries > \"a\"\n  : x\n", "t:7:4: cannot compare integer with string"},
        {"== Start\n  : a\n    : b\n", "t:8:5: unexpected indentation"},
        {"== Start\nLia (sad): Hola.\n", "t:7:6: Lia has no portrait \"sad\""},
        {"== Start\n: a  #x\n: b  #x\n", "t:8:6: line identifier #x is used twice"},
        {"== Start\n$tries toggle\n", "t:7:8: only a boolean toggles; $tries is integer"},
        {"== Start\nelse\n  : a\n", "t:7:1: else without an if above it at the same depth"},
        {": early\n== Start\n",
         "t:6:1: expected a directive (@character, @var, @tag, @flowchart, @start) or a block heading (== "
         "Name)"},
        {"== Start\n\tLia: x\n", "t:7:1: indent with spaces, not tabs"},
        {"== Start\n@wait \"1\n", "t:7:7: this quotation mark is not closed"},
        {"== Start\n? ¿Vienes?\n: no choices\n", "t:7:1: expected choices (* ...) below the question"},
        {"== Start\ncall Nowhere\n", "t:7:6: call of a missing block \"Nowhere\""},
        {"== Start\ncall NoSuchType.Method\n", "t:7:6: no component type \"NoSuchType\""},
        {"== Start\n== Start\n", "t:7:4: a block named \"Start\" is already there"},
        {"@character Teo color=#GG0000\n== Start\n", "t:6:16: expected a colour #RRGGBB"},
        {"== Start\n@show Lia at=lft\n", "t:7:11: at: expected left, center or right, not \"lft\""},
        {"== Start\n@wait soon\n", "t:7:7: duration: expected a number, not \"soon\""},
        {"== Start\n@show Lia sad\n", "t:7:11: portrait: Lia has no portrait \"sad\""},
        {"== Start\n@music a.ogg speed=2\n", "t:7:14: @Play Music has no setting \"speed\""},
    };
    for (const Case& c : cases) {
        auto problems = Problems(std::string(kHeader) + c.body);
        ASSERT_FALSE(problems.empty()) << c.body;
        EXPECT_EQ(problems.front(), c.problem) << c.body;
    }
}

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
    EXPECT_EQ(first->choices, (std::vector<size_t>{1, 4}));
    EXPECT_EQ(first->afterIndex, 6u);
}

TEST(StoryParser, SayLineSettingsAndStringIds) {
    Flowchart f;
    ASSERT_TRUE(f.LoadStory(std::string("@flowchart c1\n") + kHeader +
                                "== A\nLia (happy) [once extend]: ¡Hola!  #c1.001\n: Solo.\n",
                            nullptr)
                    .empty());
    auto* say = dynamic_cast<toolkit::Say*>(f.FindBlock("A")->CommandList()[0].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->storyText, "¡Hola!");
    EXPECT_FALSE(say->showAlways);
    EXPECT_EQ(say->showCount, 1);
    EXPECT_TRUE(say->extendPrevious);
    EXPECT_EQ(say->GetStringId(), "c1.001");
    EXPECT_EQ(say->GetSummary(), "EXTEND: \"¡Hola!\"");
    auto* narration = dynamic_cast<toolkit::Say*>(f.FindBlock("A")->CommandList()[1].get());
    EXPECT_EQ(narration->GetStringId(), "SAY.c1.2.");
    EXPECT_EQ(narration->GetSummary(), "\"Solo.\"");
    engine::Color lia = f.FindCharacter("Lia")->nameColor;
    EXPECT_NEAR(lia.r, 0xE0 / 255.0f, 1e-6);
    EXPECT_NEAR(lia.g, 0x7A / 255.0f, 1e-6);
    EXPECT_NEAR(lia.b, 0x5F / 255.0f, 1e-6);
}

}  // namespace
