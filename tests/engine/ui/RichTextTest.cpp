/*
 * Marked-up text is parsed into runs, each a piece of text with one bold, italic, colour and size
 * setting. The first test calls the parser directly; the other two go through a label, which
 * builds its runs from its public fields when asked. Since those fields are assigned without a
 * setter, the label has to notice changes by itself, and nothing of an earlier text may remain in
 * its runs.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {
const Color kBase{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
const Color kHalfGreen{0, 1, 0, 128.0f / 255};
}  // namespace

TEST(RichText, TagsCutTheTextIntoStyledRuns) {
    // Tags nest, and a closing tag brings back the style around it, so red returns after the
    // half-transparent green. Neighbouring text of equal style forms one run, as in abc. A
    // percentage is taken of the base size: 50% of 36 is 18. A tag left open applies to the end,
    // while unknown tags, stray closing tags and named colours stay in the text as written. Empty
    // text gives no runs.
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"plain", {{"plain", false, false, kBase, 36}}},
        {"a<b>b</b>c",
         {{"a", false, false, kBase, 36}, {"b", true, false, kBase, 36}, {"c", false, false, kBase, 36}}},
        {"<i><b>x</b></i>y", {{"x", true, true, kBase, 36}, {"y", false, false, kBase, 36}}},
        {"<b>a<b>b</b>c</b>", {{"abc", true, false, kBase, 36}}},
        {"<color=#FF0000>r<color=#00ff0080>g</color>r</color>",
         {{"r", false, false, kRed, 36}, {"g", false, false, kHalfGreen, 36}, {"r", false, false, kRed, 36}}},
        {"<size=20>s</size><size=50%>h</size>",
         {{"s", false, false, kBase, 20}, {"h", false, false, kBase, 18}}},
        {"<color=\"#ff0000\">q", {{"q", false, false, kRed, 36}}},
        {"<b>unclosed", {{"unclosed", true, false, kBase, 36}}},
        {"1 < 2 </b> <u>u</u> <color=red>x", {{"1 < 2 </b> <u>u</u> <color=red>x", false, false, kBase, 36}}},
        {"line\n<i>two</i>", {{"line\n", false, false, kBase, 36}, {"two", false, true, kBase, 36}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<TextRun> runs = RichText::Parse(c.text, 36, kBase);
        // Stops this test on a different count, as the loop below would index past the end of the
        // shorter list.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].bold, c.runs[i].bold);
            EXPECT_EQ(runs[i].italic, c.runs[i].italic);
            EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3);
            EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3);
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
        }
    }
}

TEST(RichText, RunsFollowChangesOfTextColourAndSize) {
    RichText label;
    label.text = "<b>hi</b>";
    // This first call builds the runs, so the calls after the changes would reveal a stale result.
    EXPECT_EQ(label.Runs().at(0).text, "hi");
    label.text = "bye";
    label.color = kRed;
    label.fontSize = 12;
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, "bye");
    EXPECT_FALSE(label.Runs()[0].bold);
    EXPECT_EQ(label.Runs()[0].color, kRed);
    EXPECT_FLOAT_EQ(label.Runs()[0].size, 12);
}

// A label parses each text where the last one was: what the last left (open tags, more runs) must not show.
TEST(RichText, EachTextParsesAsIfItWereTheFirst) {
    // The order matters: open tags come before plain text, then the number of runs goes from one
    // to four, back to one and up to five, with the last text the longest.
    const char* texts[] = {"<color=#FF0000><size=20><b>open", "plain", "a<b>b</b>c<i>d</i>", "x",
                           "a<b>b</b>c<i>d</i> y una línea mucho más larga que las anteriores"};
    RichText label;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        label.text = text;
        // The static parser has no earlier text behind it, so its result is the reference.
        EXPECT_EQ(label.Runs(), RichText::Parse(text, label.fontSize, label.color));
    }
}
