/*
 * Checks the text helpers of the toolkit: variable substitution, custom tags, gradual reveal and
 * CSV. Most tests call a helper directly with small inputs and compare the whole result. The two
 * that use LineText need an engine, because the tags it applies sit in a StorySession reached
 * through the engine's services, while the variables belong to the flowchart.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "toolkit/Csv.h"
#include "toolkit/CustomTag.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"
#include "toolkit/TextReveal.h"

namespace {

TEST(Substitution, VariablesByValueUnknownAndEscapedStay) {
    toolkit::Flowchart f;
    f.AddVariable("PlayerName", std::string("Mali"));
    f.AddVariable("n", 3);
    f.AddVariable("r", 0.5f);
    f.AddVariable("b", true);
    struct Case {
        const char* in;
        const char* out;
    };
    // An unknown name and a brace that is never closed stay as written. A backslash disappears and
    // keeps the placeholder after it literal, so with n = 3 only the last two of the fourth case
    // become 33.
    const Case cases[] = {
        {"¡Hola, {$PlayerName}!", "¡Hola, Mali!"},
        {"{$n} y {$r} y {$b}", "3 y 0.5 y true"},
        {"{$Nadie} {$n", "{$Nadie} {$n"},
        {"\\{$n} {$n}{$n}", "{$n} 33"},
        {"", ""},
        {"สวัสดี {$PlayerName} ค่ะ", "สวัสดี Mali ค่ะ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.SubstituteVariables(c.in), c.out) << c.in;
}

TEST(CustomTags, StartAlwaysEndOnlyWithBothSymbols) {
    // The fields are name, start mark, end mark and the two replacements. "half" has no closing
    // replacement, so its {/h} stays in the text; "empty" has no start mark, so the x at the end
    // is not replaced although it equals the end mark.
    std::vector<toolkit::CustomTag> tags = {
        {"shout", "{!}", "{/!}", "<b>", "</b>"},
        {"half", "{h}", "{/h}", "<i>", ""},
        {"empty", "", "x", "never", "never"},
    };
    std::string text = "{!}a{/!} {h}b{/h} x";
    toolkit::ApplyCustomTags(text, tags);
    EXPECT_EQ(text, "<b>a</b> <i>b{/h} x");
}

TEST(CustomTags, ReplacedWhetherTheTextGrowsShrinksOrRepeats) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* out;
    };
    // Matches are taken from the left and do not overlap: "aaa" holds "aa" once, which leaves the
    // last a and gives "xyza".
    const Case cases[] = {
        {"{!}a{!}b{!}", "{!}", "<b><color=#C65B45>",
         "<b><color=#C65B45>a<b><color=#C65B45>b<b><color=#C65B45>"},
        {"<<x<<", "<<", "[", "[x["},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "xyz", "xyza"},
        {"ab", "ab", "", ""},
        {"sin nada", "{!}", "<b>", "sin nada"},
    };
    // Shared by all the cases on purpose: what one replacement leaves in it must not show up in
    // the next.
    std::string scratch;
    for (const Case& c : cases) {
        std::string text = c.text;
        toolkit::ReplaceAll(text, c.from, c.to, scratch);
        EXPECT_EQ(text, c.out) << c.text;
    }
}

TEST(Substitution, ALineReflectsTheTagsAndVariablesOfItsTimeWhateverTheLastLineWas) {
    testing_support::TestEngine engine;
    auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    toolkit::Variable& name = f.AddVariable("PlayerName", std::string("Mali"));
    toolkit::StorySession::Of(engine->GetServices())
        .tags.push_back({"shout", "{!}", "{/!}", "<b><color=#C65B45>", "</color></b>"});
    // The name goes from short to long and back to short, so text left over from a longer line
    // would show in the last check.
    EXPECT_EQ(f.LineText("{$PlayerName}"), "Mali");
    ASSERT_TRUE(name.Set(std::string("Maximiliana de la Torre Velbrin")));
    EXPECT_EQ(
        f.LineText("{!}¡{$PlayerName}!{/!} ¿Vienes, {$PlayerName}?"),
        "<b><color=#C65B45>¡Maximiliana de la Torre Velbrin!</color></b> ¿Vienes, Maximiliana de la Torre "
        "Velbrin?");
    ASSERT_TRUE(name.Set(std::string("Teo")));
    EXPECT_EQ(f.LineText("{$PlayerName}."), "Teo.");
}

// A story loaded into a flowchart that is already enabled brings its tags, and a story loaded over it takes
// the first one's away.
TEST(Substitution, AStoryLoadedIntoAnEnabledFlowchartUsesItsTags) {
    testing_support::TestEngine engine;
    auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    f.runOnStart = false;
    ASSERT_TRUE(
        f.LoadStory("@tag shout start=\"{!}\" end=\"{/!}\" open=\"<b>\" close=\"</b>\"\n== A\n: x\n", nullptr)
            .empty());
    EXPECT_EQ(f.LineText("{!}¡Hola!{/!}"), "<b>¡Hola!</b>");
    ASSERT_TRUE(
        f.LoadStory("@tag soft start=\"{~}\" end=\"{/~}\" open=\"<i>\" close=\"</i>\"\n== A\n: x\n", nullptr)
            .empty());
    EXPECT_EQ(f.LineText("{!}a{/!} {~}b{/~}"), "{!}a{/!} <i>b</i>");
}

TEST(TextReveal, TagsAndMarksDoNotCountAndTheRestStaysInPlace) {
    EXPECT_EQ(toolkit::VisibleLength("<b>Hola</b>"), 4u);
    // Thai: a consonant with a vowel above and a tone mark is one character to write.
    EXPECT_EQ(toolkit::VisibleLength("ที่"), 1u);
    // A tag that is not recognised counts as plain text: 9 characters for <unknown>, plus two
    // letters and two spaces, make 13.
    EXPECT_EQ(toolkit::VisibleLength("a <unknown> b"), 13u);
    std::string out;
    toolkit::RevealText("<color=#ff0000>ab</color>cd", 1, out);
    // The hidden rest stays in the string under a colour with alpha 00, so it keeps its room. The
    // closing tag after b is left out, since it would end the transparent colour and show "cd" too
    // early.
    EXPECT_EQ(out, "<color=#ff0000>a<color=#00000000>bcd</color>");
    toolkit::RevealText("abc", 3, out);
    EXPECT_EQ(out, "abc");
    toolkit::PlainText("<b>Ho</b><i>la</i> <3", out);
    // A "<" that opens no tag is kept as text.
    EXPECT_EQ(out, "Hola <3");
}

TEST(Csv, RoundTripsQuotesCommasAndLineBreaks) {
    std::vector<std::string> fields = {"c1.001", "dice \"hola\"", "uno, dos", "línea\nnueva", ""};
    std::vector<std::vector<std::string>> rows;
    std::string why;
    // Two rows are joined so that the line break inside a quoted field cannot pass for the end of
    // a row, and the empty last field must still be read as a fifth one.
    ASSERT_TRUE(toolkit::ParseCsv(toolkit::CsvRow(fields) + toolkit::CsvRow({"a"}), rows, why)) << why;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], fields);
    EXPECT_EQ(toolkit::CsvRow({"x,y", "q\"q"}), "\"x,y\",\"q\"\"q\"\r\n");
    // In order: a quotation mark never closed, one inside an unquoted field, and text after a
    // closing one.
    const char* bad[] = {"a,\"b\n", "a,b\"c\"\n", "\"a\"b\n"};
    for (const char* text : bad)
        EXPECT_FALSE(toolkit::ParseCsv(text, rows, why)) << text;
}

}  // namespace
