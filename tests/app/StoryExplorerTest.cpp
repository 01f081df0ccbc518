/*
 * Runs the story explorer on small chapters written to a temporary folder and checks the JSON
 * report of its walk. SetUp builds a content folder with one chapter, T, and a test then replaces
 * the story, string table or another file before it explores. ExploreText captures status, output
 * and errors of a run, and Explore parses the output as JSON. The tests cover paths, dead ends,
 * coverage, limits, translations, values carried in globals and lines too long for their box.
 * Boxes and achievements are copied from the game's content folder, so the current folder must
 * hold it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/LineFit.h"
#include "app/StoryExplorer.h"
#include "game/services/GPGSIds.h"

namespace fs = std::filesystem;

namespace {

// Creates the folders on the way and replaces a file that exists, which lets a test write over
// what SetUp made.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A chapter with a choice that ends on the end panel (unlocking an achievement), one that stops without it, a
// question that can be asked again once, a block that nothing reaches, and a line that lacks its thai text.
class StoryExplorerTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test processes that run side by side apart; the removal clears
        // what an earlier run with the same number left behind.
        content_ = fs::temp_directory_path() / ("velbrin-explore-" + std::to_string(::getpid()));
        fs::remove_all(content_);
        // The catalogue names chapter T, the scene T.json is found by that name, and its Flowchart
        // component names the story, so the three files have to agree.
        Write(content_ / "data/Chapters.json",
              R"({"type": "ChapterScriptables", "Chapter": [{"chapterName": "T", "langKey": "t"}]})");
        Write(content_ / "scenes/T.json", R"({"objects": [
            {"name": "Flowchart", "components": [{"type": "Flowchart", "source": "story/t.story"}]},
            {"name": "Canvas", "children": [{"name": "End", "active": false,
                                             "components": [{"type": "RepeterManager", "scene": "Menu"}]}]}]})");
        // The shape behind the numbers of the first test: Start offers three choices, of which one
        // leads to Good, one to Bad and one back to Start. Good shows the end panel, Bad says a
        // line and stops, and no jump leads to Never.
        Write(content_ / "story/t.story",
              "@flowchart t\n@var name = \"\"\n== Start\n"
              "? ¿Vienes?   #t.001\n"
              "  * Sí.   #t.002\n"
              "      call ChapterManager.UnlockArchivement " +
                  std::string(GPGSIds::achievement_teamwork) +
                  "\n"
                  "      @Set Variable From Input Variable=$name\n"
                  "      : Hola, {$name}.   #t.003\n"
                  "      -> Good\n"
                  "  * No.   #t.004\n"
                  "      -> Bad\n"
                  "  * [once] ¿Qué?   #t.005\n"
                  "      -> Start\n"
                  "== Good\n@active Canvas/End true\n"
                  "== Bad\n: Adiós.   #t.006\n"
                  "== Never\n: Nadie llega.   #t.007\n");
        std::string table =
            "id,description,spanish,english,portuguese,thai,english_hash,portuguese_hash,thai_hash\n";
        for (const char* id : {"t.001", "t.002", "t.004", "t.005", "t.006", "t.007"})
            table += std::string(id) + ",,x,x,x,x,,,\n";
        // Two gaps on purpose: the portuguese text lacks {$name}, which the spanish one has, and
        // the thai field is empty.
        table += "t.003,,\"Hola, {$name}.\",\"Hi, {$name}.\",Oi.,,,,\n";
        Write(content_ / "story/lang/t.csv", table);
        // Kept so that tests can append rows and write the table again.
        table_ = table;
        // The dialogue boxes that lines are measured against.
        fs::create_directories(content_ / "Resources/Toolkit");
        for (const char* box : {"SayDialog.json", "MenuDialog.json"})
            fs::copy_file(fs::path("content/Resources/Toolkit") / box, content_ / "Resources/Toolkit" / box);
        fs::create_directories(content_ / "Resources/GameServices");
        fs::copy_file("content/Resources/GameServices/achievements.json",
                      content_ / "Resources/GameServices/achievements.json");
    }
    void TearDown() override { fs::remove_all(content_); }

    struct Run {
        int status;
        std::string out, err;
    };
    // The callback runs first and the fixed settings follow, so it can choose walk options but not
    // the chapter, the JSON output or the content folder.
    Run ExploreText(const std::string& what = "T", const std::function<void(CommandLine&)>& with = {}) {
        CommandLine cl;
        if (with)
            with(cl);
        cl.arguments = {what};
        cl.json = true;
        cl.options.content = content_;
        std::stringstream out, err;
        // The explorer prints to the standard streams, so their buffers are swapped for the call
        // and must be put back before out and err go out of scope.
        std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
        std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
        int status = RunExplore(cl);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        return {status, out.str(), err.str()};
    }
    // For runs that print a report: without one the parse throws, so the tests of damaged files
    // use ExploreText.
    std::pair<int, nlohmann::json> Explore(const std::function<void(CommandLine&)>& with = {}) {
        Run run = ExploreText("T", with);
        return {run.status, nlohmann::json::parse(run.out)};
    }

    fs::path content_;
    std::string table_;
};

TEST_F(StoryExplorerTest, FindsDeadEndsUnreachedBlocksWitnessesAndTranslations) {
    auto [status, report] = Explore();
    const nlohmann::json& t = report["chapters"]["T"];
    EXPECT_EQ(status, 1);
    // The once-only question can be asked again a single time, so the walk ends: 2 choices first, then 2
    // more.
    EXPECT_EQ(t["paths"].get<double>(), 4);
    // Both paths end in Bad. The second asks "¿Qué?" first, comes back to Start without that
    // choice and then takes "No.".
    EXPECT_EQ(t["deadEnds"], nlohmann::json::parse(R"([["Start: No."], ["Start: ¿Qué?", "Start: No."]])"));
    EXPECT_EQ(t["unreachedBlocks"], nlohmann::json::parse(R"(["Never"])"));
    // Two paths unlock the achievement, with and without the extra question; the witness is the
    // shorter one.
    EXPECT_EQ(t["achievements"]["teamwork"], nlohmann::json::parse(R"(["Start: Sí."])"));
    EXPECT_EQ(t["translations"]["missing"], nlohmann::json::parse(R"(["t.003 thai"])"));
    EXPECT_EQ(t["translations"]["differ"], nlohmann::json::parse(R"(["t.003 portuguese: Oi."])"));
    EXPECT_EQ(t["overflows"], nlohmann::json::array());
}

// A catalogue or scene that does not read is named in one line, and the walk does not start.
TEST_F(StoryExplorerTest, DamagedCatalogueOrSceneGivesAnErrorLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"data/Chapters.json", R"({"type": "ChapterScriptables", "Chapter": [{"chapterName": 5}]})",
         "data/Chapters.json"},
        {"data/Chapters.json", R"({"type": "ChapterScriptables", "Chapter": [)", "data/Chapters.json"},
        {"scenes/T.json", R"({"objects": [{"name": 5}]})", "scenes/T.json: an object under"},
        {"scenes/T.json",
         R"({"objects": [{"name": "F", "components": [{"type": "Flowchart", "source": 7}]}]})",
         "scenes/T.json: a component of \"F\""},
        {"scenes/T.json", R"({"objects": [{"name": "F", "components": 3}]})",
         "scenes/T.json: an object under"},
        {"scenes/T.json", "[1, 2]", "scenes/T.json: expected {\"objects\": [...]}"},
    };
    for (const Case& c : cases) {
        // Builds the folder anew for each case, as the damage of the case before would otherwise
        // still be there.
        SetUp();
        Write(content_ / c.file, c.text);
        // Naming the chapter and asking for all of them must fail in the same way.
        for (const char* what : {"T", "all"}) {
            Run run = ExploreText(what);
            EXPECT_EQ(run.status, 1) << c.text;
            EXPECT_EQ(run.out, "") << c.text;
            EXPECT_TRUE(run.err.starts_with(std::string("velbrin: ") + c.error)) << c.text << "\n" << run.err;
            // Exactly one line break, so the error is a single line even where a parser supplies
            // the reason.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

// Twenty yes-or-no questions, each answer read at the end: every path is 2^20 of them, every line, choice and
// branch once is a few thousand states.
std::string IndependentFlags(int n) {
    std::string s = "@flowchart t\n";
    for (int i = 0; i < n; ++i)
        s += "@var f" + std::to_string(i) + " = false\n";
    s += "== Start\n";
    for (int i = 0; i < n; ++i) {
        std::string k = std::to_string(i);
        // "Yes" sets its flag and "No" leaves it false, so after n questions there are 2^n
        // different sets of values.
        s.append("? Question ").append(k).append("\n  * Yes ").append(k).append("\n      $f").append(k);
        s.append(" = true\n  * No ").append(k).append("\n");
    }
    // Reading the flags only after the last question keeps them all significant until then, so a
    // full walk cannot treat the answers as equal earlier.
    for (int i = 0; i < n; ++i) {
        std::string k = std::to_string(i);
        s.append("if $f").append(k).append("\n  : Yes ").append(k);
        s.append(".\nelse\n  : No ").append(k).append(".\n");
    }
    return s + "@active Canvas/End true\n";
}

TEST_F(StoryExplorerTest, QuickCoversEveryLineChoiceAndBranchAndTheFullWalkStopsAtItsLimit) {
    Write(content_ / "story/t.story", IndependentFlags(20));
    auto [quick, report] = Explore([](CommandLine& cl) { cl.quick = true; });
    const nlohmann::json& t = report["chapters"]["T"];
    EXPECT_EQ(quick, 0) << "translations are pending, nothing is wrong";
    EXPECT_EQ(t["walk"], "quick");
    // With 20 questions there are 40 choices and 20 conditions. The lines are the 20 questions and
    // the two answers spoken for each, 60 in all.
    EXPECT_EQ(t["covered"], nlohmann::json::parse(R"({"blocks": "1 of 1", "choices": "40 of 40",
                                                      "conditionsBothWays": "20 of 20", "lines": "60 of 60"})"));
    EXPECT_FALSE(t.contains("stopped"));
    // Far below the 2^20, about a million, paths that the story has.
    EXPECT_LT(t["states"].get<int>(), 10000);
    // A witness for each line, choice and outcome of a condition: the path that first reached it.
    EXPECT_EQ(t["witnesses"].size(), 60u + 40u + 40u);
    int noes = 0;
    for (const auto& [what, path] : t["witnesses"].items()) {
        // The full stop matters: it picks the spoken line "No 19." and leaves out the choice "No
        // 19", which has a witness of its own.
        if (what.ends_with(": No 19.")) {
            // The flag read by that line was decided by the last question, so the path must end
            // with that answer.
            EXPECT_EQ(path.back(), "Start: No 19") << what;
            ++noes;
        }
    }
    EXPECT_EQ(noes, 1);

    // The same story without the quick mode, cut off at 1000 states; the status must be 1, as an
    // unfinished walk proves nothing about the rest.
    auto [full, limited] = Explore([](CommandLine& cl) { cl.maxStates = 1000; });
    const nlohmann::json& l = limited["chapters"]["T"];
    EXPECT_EQ(full, 1);
    EXPECT_EQ(l["states"], 1000);
    ASSERT_TRUE(l.contains("stopped"));
    EXPECT_TRUE(l["stopped"].get<std::string>().starts_with("the walk stopped at its limit of 1000 states"))
        << l["stopped"];
    EXPECT_NE(l["covered"]["lines"], "60 of 60") << "the first thousand states do not reach every answer";
}

// A choice that can be taken again and again, with a count read later, makes paths without end.
TEST_F(StoryExplorerTest, APathWithoutEndStopsTheWalkAtItsLimit) {
    // Each "Yes" raises n, and a condition reads n later, so no two rounds are the same state and
    // the walk cannot close the loop.
    Write(content_ / "story/t.story",
          "@flowchart t\n@var n = 0\n== Start\n$n += 1\n? Again?\n  * Yes\n      -> Start\n  * No\n"
          "      if $n > 1000000\n        : Many.\n      @active Canvas/End true\n");
    for (bool quick : {false, true}) {
        auto [status, report] = Explore([quick](CommandLine& cl) { cl.quick = quick; });
        const nlohmann::json& t = report["chapters"]["T"];
        EXPECT_EQ(status, 1);
        ASSERT_TRUE(t.contains("stopped")) << quick;
        EXPECT_NE(t["stopped"].get<std::string>().find("a path that long"), std::string::npos)
            << t["stopped"];
        // The story has two lines, "Again?" and "Many."; the second needs n above a million.
        EXPECT_EQ(t["covered"]["lines"], "1 of 2") << "the question, not the line after a million";
    }
}

TEST_F(StoryExplorerTest, PendingTranslationsFailOnlyWhenStrict) {
    // t.001 is fully translated in the table, while t.009 has no row at all.
    Write(content_ / "story/t.story",
          "@flowchart t\n== Start\n: Uno.   #t.001\n: Dos.   #t.009\n@active Canvas/End true\n");
    auto [status, report] = Explore();
    EXPECT_EQ(report["chapters"]["T"]["translations"]["missing"].size(), 3u) << "t.009 in three languages";
    // Missing translations are listed but do not fail the run by themselves; the strict option
    // below turns the same report into status 1.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Explore([](CommandLine& cl) { cl.strict = true; }).first, 1);
}

// A global variable starts with what an earlier chapter left: where the chapter reads it first, every value
// it can carry is tried; one the chapter writes before reading it is not.
TEST_F(StoryExplorerTest, TriesTheValuesThatGlobalsCanCarryWhereTheChapterReadsThemFirst) {
    // slot is read before anything writes it, so both its values are tried, which makes two paths.
    // name is written first, so what it carried adds none.
    Write(content_ / "story/t.story",
          "@flowchart t\n@var global slot = false\n@var global name = \"\"\n== Start\n"
          "$name = \"Velbrin\"\n"
          "if $slot and $name == \"Velbrin\"\n"
          "  call ChapterManager.UnlockArchivement teamwork\n"
          "@active Canvas/End true\n");
    auto [status, report] = Explore();
    const nlohmann::json& t = report["chapters"]["T"];
    EXPECT_EQ(t["paths"].get<double>(), 2);
    EXPECT_EQ(t["unreachableAchievements"], nlohmann::json::array()) << "named as the catalogue names it";
    EXPECT_EQ(t["unknownAchievements"], nlohmann::json::array());
    Write(content_ / "story/t.story",
          "@flowchart t\n== Start\ncall ChapterManager.UnlockArchivement teamwrok\n"
          "@active Canvas/End true\n");
    // The second run gets names of its own, because t still refers into the first report and is
    // read again below.
    auto [unknownStatus, unknownReport] = Explore();
    EXPECT_EQ(unknownStatus, 1);
    EXPECT_EQ(unknownReport["chapters"]["T"]["unknownAchievements"],
              nlohmann::json::parse(R"(["teamwrok"])"));
    // A value carried in from outside is the first step of the path, since the unlock happens only
    // when slot starts as true.
    EXPECT_EQ(t["achievements"]["teamwork"], nlohmann::json::parse(R"(["Start: brought $slot = \"true\""])"));
    EXPECT_EQ(t["readBeforeSet"], nlohmann::json::array());
    EXPECT_EQ(t["deadEnds"], nlohmann::json::array());
}

// Lines measured with the game's fonts in the box that shows them: the dialogue box holds a few lines of a
// say, a choice button fewer; Thai wraps at its word boundaries.
TEST_F(StoryExplorerTest, FindsLinesThatOverflowTheirBox) {
    const std::string longThai =
        "เด็กๆ วิ่งไปที่ประภาคารเพื่อดูพระอาทิตย์ตกดินกับเพื่อนบ้านทุกคนในหมู่บ้านริมทะเล"
        "และร้องเพลงด้วยกันจนถึงเที่ยงคืนอย่างมีความสุขมาก";
    std::string sentence = "The lighthouse keeper climbs the stairs again, slowly, one worn step at a time. ";
    // Five times a sentence of 80 characters gives a say line of 400; the single sentence serves
    // as the line that fits.
    std::string longSay;
    for (int i = 0; i < 5; ++i)
        longSay += sentence;
    std::string table = table_;
    // A choice that fits in english, and the same choice too long in thai; a say line that fits and one
    // that runs on.
    table += "t.008,,x,\"Stay a little longer, the tide is out.\",x," + longThai + ",,,\n";
    table += "t.009,,x,\"" + sentence + "\",x,x,,,\n";
    table += "t.010,,x,\"" + longSay + "\",x,x,,,\n";
    Write(content_ / "story/lang/t.csv", table);
    Write(content_ / "story/t.story",
          "@flowchart t\n== Start\n"
          ": Uno.   #t.009\n"
          ": Dos.   #t.010\n"
          "? ¿Y ahora?   #t.001\n"
          "  * Quedarse.   #t.008\n"
          "      @active Canvas/End true\n");
    auto [status, report] = Explore();
    EXPECT_EQ(status, 1);
    const nlohmann::json& overflows = report["chapters"]["T"]["overflows"];
    // Exactly two, so the single sentence and the short english choice must not be listed.
    ASSERT_EQ(overflows.size(), 2u) << overflows.dump();
    std::smatch m;
    // The first group is the line's id and its language, the second the number of lines too many.
    const std::regex over(R"((\S+ \S+): (\d+) lines? over)");
    std::string say = overflows[0], choice = overflows[1];
    ASSERT_TRUE(std::regex_match(say, m, over)) << say;
    EXPECT_EQ(m[1].str(), "t.010 english");
    // A lower bound and not an exact count, so small changes in the measured widths do not break
    // the test.
    EXPECT_GE(std::stoi(m[2]), 2);
    ASSERT_TRUE(std::regex_match(choice, m, over)) << choice;
    EXPECT_EQ(m[1].str(), "t.008 thai");
    EXPECT_GE(std::stoi(m[2]), 1);
}

// A name as long as a player may type, in wide letters, can need more than a line of its own.
TEST_F(StoryExplorerTest, MeasuresEachNameAsTheLongestAPlayerCanType) {
    std::string table = table_;
    // The fixed text is only a few words long. The line overflows because each of its four names
    // is measured at full length.
    table += "t.008,,x,\"{$name}, {$name}, {$name} and {$name}.\",x,x,,,\n";
    Write(content_ / "story/lang/t.csv", table);
    Write(content_ / "story/t.story",
          "@flowchart t\n@var name = \"\"\n== Start\n"
          ": Hola.   #t.008\n"
          "@active Canvas/End true\n");
    auto [status, report] = Explore();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(report["chapters"]["T"]["overflows"].size(), 1u) << report["chapters"]["T"]["overflows"].dump();
}

// The characterLimit of the input field on the first object named name, or -1.
int LimitOf(const nlohmann::json& node, const std::string& name) {
    // Searches depth first. An object with the right name but no input field does not end the
    // search, which goes on into its children.
    if (node.is_object()) {
        if (node.value("name", "") == name)
            for (const nlohmann::json& c : node.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "InputField")
                    return c.value("characterLimit", 0);
        for (const auto& [key, child] : node.items())
            if (int found = LimitOf(child, name); found >= 0)
                return found;
    } else if (node.is_array()) {
        for (const nlohmann::json& child : node)
            if (int found = LimitOf(child, name); found >= 0)
                return found;
    }
    return -1;
}

TEST(LineFit, TheNameFieldsTakeNamesOfAnyLength) {
    auto limit = [](const char* file, const std::string& name) {
        std::ifstream in(file);
        // Parsing with exceptions off turns a missing or broken file into a discarded value, which
        // is neither object nor array. The search then gives -1 and the comparison fails instead
        // of throwing.
        return LimitOf(nlohmann::json::parse(in, nullptr, false), name);
    };
    // 0 stands for no limit, so these checks fail both when a limit is set and when the field has
    // been renamed or removed.
    EXPECT_EQ(limit("content/scenes/Menu.json", "InputName"), 0);
    EXPECT_EQ(limit("content/Resources/InputDialog.json", "Field"), 0);
}

}  // namespace
