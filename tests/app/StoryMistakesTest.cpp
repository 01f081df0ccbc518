/*
 * Spoils a correct story chapter in one place at a time and compares the whole list of messages
 * with the single error expected. The clean text goes through the same helper and must give an
 * empty list, so a message in a case comes from its mistake. The helper loads the story into a
 * flowchart and, if that gives no problem, hands text and flowchart to the lint. Expected
 * positions are line and column in the spoilt text, so a line added to the clean chapter moves
 * those of the cases below it.
 */
#include <gtest/gtest.h>

#include "app/StoryLint.h"
#include "sdk/games/AchievementCatalog.h"
#include "toolkit/Flowchart.h"

namespace {

const char* kFile = "story/c1.story";

// A short chapter as a new writer makes it from the guide; each case below makes one typical mistake in it.
const std::string kClean =
    "@flowchart c1\n"
    "@character Lia name=\"Lía\" portraits=happy\n"
    "@var tries = 0\n"
    "@var PlayerName = \"\"\n"
    "@tag whisper start=\"{w}\" end=\"{/w}\" open=\"<i>\" close=\"</i>\"\n"
    "\n"
    "== Start\n"
    "Lia (happy): ¡Hola, {$PlayerName}! <b>Ven</b>.   #c1.001\n"
    ": {w}Llueve.{/w}   #c1.002\n"
    "? Lia: ¿Vienes?   #c1.003\n"
    "  * Claro que sí.   #c1.004\n"
    "      $tries += 1\n"
    "      call ChapterManager.UnlockArchivement answer_call\n"
    "      -> Ensayo\n"
    "  * [if $tries > 0] Hoy no.   #c1.005\n"
    "      : Vale.   #c1.006\n"
    "== Ensayo\n"
    ": Ensayo.   #c1.007\n";

// What check reports of a story: the parser's problems, else the lint's.
std::vector<std::string> Check(const std::string& story) {
    // The names here begin with achievement_, while the chapter writes answer_call and still
    // passes: the lint matches a name without that prefix and suggests it in the short form.
    games::AchievementCatalog achievements;
    achievements.achievements = {{.id = "CgkIvXHYdaKQnyFiaq", .name = "achievement_answer_call"},
                                 {.id = "CgkIXGhGbmutEqhdMo", .name = "achievement_ignore"}};
    toolkit::Flowchart f;
    f.source = kFile;
    std::vector<std::string> out;
    for (const toolkit::StoryError& e : f.LoadStory(story, nullptr))
        out.push_back(toolkit::FormatError(kFile, e));
    // The lint reads the flowchart that LoadStory has filled, so it waits for a load without
    // problems; load errors are reported alone.
    if (out.empty())
        for (const toolkit::StoryError& e : LintStory(story, f, &achievements))
            out.push_back(toolkit::FormatError(kFile, e));
    return out;
}

TEST(StoryMistakes, TheCleanChapterHasNoMessage) {
    EXPECT_EQ(Check(kClean), std::vector<std::string>{});
}

TEST(StoryMistakes, EachMistakeIsOneErrorAtItsPlace) {
    struct Case {
        const char* mistake;
        // A \x escape takes in every hex digit after it, so the text behind such a byte must begin
        // with something else, as the full stop after \xE9 does.
        std::string from, to;
        std::string message;
    };
    // Columns count characters from 1, not bytes: in the chapter's eighth line the two-byte ¡ is
    // column 14 and {$PlayerName} starts at 21, where a byte count would give 22.
    const Case cases[] = {
        {"an achievement by a misspelt name", "answer_call\n", "answer_cal\n",
         "13:45: error: no achievement \"answer_cal\" in the catalogue (did you mean \"answer_call\"?)"},
        {"a typo inside {$Name}", "{$PlayerName}", "{$PlayerNmae}",
         "8:21: error: {$PlayerNmae} names no variable (did you mean \"$PlayerName\"?); the player would "
         "read it "
         "as written"},
        {"a rich-text tag left open", "<b>Ven</b>", "<b>Ven",
         "8:36: error: this tag is not closed: expected </b> in the line"},
        {"a custom tag left open", "{w}Llueve.{/w}", "{w}Llueve.",
         "9:3: error: this tag is not closed: expected {/w} in the line"},
        {"a stray Latin-1 byte", "Llueve.", "Llueve\xE9.",
         "9:12: error: bytes that are not UTF-8: save the file as UTF-8"},
        {"an overlong form", "Ensayo.   #", "Ensayo\xC0\xAE   #",
         "18:9: error: bytes that are not UTF-8: save the file as UTF-8"},
        {"an encoded surrogate", "Vale.", "Vale\xED\xA0\x80",
         "16:13: error: bytes that are not UTF-8: save the file as UTF-8"},
        {"a * off by a space", "  * [if", "   * [if",
         "15:4: error: unexpected indentation: 3 spaces, expected 2"},
        {"a ? with no choices", "  * Claro que sí.   #c1.004\n", "  - Claro que sí.   #c1.004\n",
         "10:1: error: expected choices (* ...) below the question"},
        {"a misspelt block", "-> Ensayo", "-> Ensallo",
         "14:10: error: jump to a missing block \"Ensallo\" (did you mean \"Ensayo\"?)"},
        {"a misspelt variable", "$tries += 1", "$tires += 1",
         "12:7: error: unknown variable $tires (did you mean \"$tries\"?)"},
        {"a misspelt variable in a condition", "[if $tries", "[if $trie",
         "15:9: error: unknown variable $trie (did you mean \"$tries\"?)"},
        {"an unclosed [", "[if $tries > 0]", "[if $tries > 0", "15:5: error: this [ is not closed"},
        {"a repeated identifier", "#c1.006", "#c1.005",
         "16:17: error: line identifier #c1.005 is used twice"},
        {"a value of the wrong kind", "$tries += 1", "$tries += \"uno\"",
         "12:17: error: $tries is integer, \"uno\" is string"},
        {"an unknown character",
         "? Lia:", "? Lai:", "10:3: error: unknown character \"Lai\" (did you mean \"Lia\"?)"},
        {"a command without what it needs", "      -> Ensayo\n", "      @load\n",
         "14:7: error: @Load Scene needs \"sceneName\""},
    };
    for (const Case& c : cases) {
        std::string story = kClean;
        // Takes the first match, so from needs enough context to land on the intended line:
        // "Ensayo.   #" hits the narration, whereas "Ensayo" alone would hit the jump above it.
        size_t at = story.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.mistake;
        story.replace(at, c.from.size(), c.to);
        // Comparing whole lists also fails a case whose mistake brings follow-on errors.
        EXPECT_EQ(Check(story), std::vector<std::string>{std::string(kFile) + ":" + c.message}) << c.mistake;
    }
}

}  // namespace
