/*
 * Adds chapters to a copy of the game's content with the "new chapter" command and checks the
 * outcome from several sides. A fresh chapter must pass the content check, be walked by the
 * explorer and be playable from the menu in a scripted run. Refused names must leave the build
 * list as it was, and a chapter that is damaged afterwards must be reported with the file at
 * fault. The helpers all work on the same copy, so edits add up within a test unless the test
 * undoes them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/Harness.h"
#include "app/NewChapter.h"
#include "app/StoryExplorer.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the game's content to add chapters to.
class NewChapterTest : public testing::Test {
  protected:
    // Empties the temporary folder first, so that it holds the game's files and nothing else.
    void SetUp() override {
        fs::remove_all(dir_.Content());
        fs::copy("content", dir_.Content(), fs::copy_options::recursive);
    }

    CommandLine Line(std::vector<std::string> arguments) const {
        CommandLine cl;
        cl.arguments = std::move(arguments);
        cl.options.content = dir_.Content();
        return cl;
    }
    std::pair<int, std::string> Check() const {
        std::ostringstream out;
        int status = CheckContent(Line({}), out);
        return {status, out.str()};
    }
    // Captures both streams to keep the test's output short, and gives back the status alone: 0
    // for a chapter made, 1 for a name that is taken and 2 for one that cannot be used.
    int New(const std::string& name) const {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int status = RunNew(Line({"chapter", name}));
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        return status;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(dir_.Content() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Changes the first occurrence only, and fails if there is none, so a change in the generated
    // text shows here and not as a puzzling report later.
    void Replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = Read(relative);
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
        dir_.Write(relative, text.replace(at, from.size(), to));
    }

    testing_support::TempContent dir_;
};

TEST_F(NewChapterTest, MakesAChapterThatChecksExploresAndPlaysFromTheMenu) {
    ASSERT_EQ(New("Capitulo4"), 0);

    auto [status, report] = Check();
    EXPECT_EQ(status, 0) << report;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunExplore(Line({"Capitulo4"})), 0);
    std::string explored = testing::internal::GetCapturedStdout();
    // The new story offers no choice, so there is a single way through it.
    EXPECT_NE(explored.find("Capitulo4: 1 paths"), std::string::npos) << explored;

    // The settings come before the menu is loaded: the language and the player's name decide the
    // line expected below, "A new chapter begins here, Rui."
    std::istringstream script(
        "settings set lang string english\nsettings set lang_set int 1\nsettings set PlayerName string Rui\n"
        "load Menu\nframes 2\nclick Play\nframes 30\nclick Chapters\nframes 20\nprint text Btn-Capitulo4\n"
        "click Btn-Capitulo4\nframes 30\nread\nframes 30\nprint field RepeterManager.scene\n");
    std::ostringstream out;
    Harness(Line({}), script, out).Run();
    std::string played = out.str();
    // Each line is searched for on its own, so their order is not tested.
    for (const char* line :
         {"text Btn-Capitulo4 = Capitulo4\n", "scene-loaded: Capitulo4\n",
          "say: A new chapter begins here, Rui.\n", "field RepeterManager.scene = \"Menu\"\n"})
        EXPECT_NE(played.find(line), std::string::npos) << line << "\n" << played;
}

TEST_F(NewChapterTest, RefusesANameThatIsTakenOrNoName) {
    std::string build = Read("build.json");
    EXPECT_EQ(New("Capitulo1"), 1);
    EXPECT_EQ(New("../Capitulo9"), 2);
    EXPECT_EQ(New(""), 2);
    // A refusal must come before anything is written; the build list is compared as a whole.
    EXPECT_EQ(Read("build.json"), build);
    EXPECT_FALSE(fs::exists(dir_.Content() / "scenes/Capitulo9.json"));
}

TEST_F(NewChapterTest, CheckNamesWhatAChapterLacks) {
    ASSERT_EQ(New("Capitulo4"), 0);
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* reported;
    } cases[] = {
        {"no ending", [&] { Replace("story/Capitulo4.story", "@active Canvas/EndPanel true\n", ""); },
         "story/Capitulo4.story:1:1: the chapter never ends: no line shows its end panel (@active "
         "Canvas/EndPanel true) or loads a scene (@load NAME)"},
        {"no title in thai",
         [&] {
             Replace("Resources/Languages/thai.xml", "<text key=\"chapter_capitulo4\">Capitulo4</text>", "");
         },
         "Resources/Languages/thai.xml: no text for key \"chapter_capitulo4\""},
        {"no build entry", [&] { Replace("build.json", ",\n    \"Capitulo4\"", ""); },
         "data/Chapters.json: Chapter[4] \"Capitulo4\" is offered but names no scene of the build list"},
        {"no story", [&] { fs::remove(dir_.Content() / "story/Capitulo4.story"); },
         "scenes/Capitulo4.json: the chapter's story story/Capitulo4.story is missing"},
    };
    for (auto& c : cases) {
        // The cases change or delete these three files and no others. A new case that damages
        // another file needs it saved here and written back below, or its damage stays for the
        // cases after it.
        std::string before[] = {Read("story/Capitulo4.story"), Read("Resources/Languages/thai.xml"),
                                Read("build.json")};
        c.damage();
        auto [status, report] = Check();
        EXPECT_EQ(status, 1) << c.what << "\n" << report;
        EXPECT_NE(report.find(c.reported), std::string::npos) << c.what << "\n" << report;
        dir_.Write("story/Capitulo4.story", before[0]);
        dir_.Write("Resources/Languages/thai.xml", before[1]);
        dir_.Write("build.json", before[2]);
    }
    // After the last restore the chapter must pass again, which shows that each failure came from
    // its own damage.
    EXPECT_EQ(Check().first, 0);
}

}  // namespace
