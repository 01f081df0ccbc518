/*
 * Plays a story that asks for a typed answer in two languages, then exports its string table, to
 * show that label and placeholder are both looked up and written out as lines of their own. The
 * story and its table are written into a copy of the content, since the export rewrites the table.
 * The plays come first and so read the table as written here; the export then has to keep its
 * translations.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Harness.h"
#include "app/Localise.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

// The prompt of a typed answer is read from the string table like any line: its label under the line's id,
// its placeholder under the id and ".placeholder".
TEST(TypedAnswerText, TheLabelAndPlaceholderAreTranslatedFromTheStringTable) {
    testing_support::TempContent dir;
    fs::remove_all(dir.Content());
    fs::copy("content", dir.Content(), fs::copy_options::recursive);
    dir.Write("story/demo.story",
              "@flowchart demo\n@var answer = \"\"\n== Start\n"
              "@Set Variable From Input Variable=$answer Label=\"Tu respuesta\" Placeholder=\"La marea\"   "
              "#d.001\n");
    dir.Write("story/lang/demo.csv",
              "id,description,spanish,english,portuguese,thai,english_hash,portuguese_hash,thai_hash\r\n"
              "d.001,,Tu respuesta,Your answer,Sua resposta,คำตอบของเธอ,,,\r\n"
              "d.001.placeholder,,La marea,The tide,A maré,น้ำขึ้น,,,\r\n");
    CommandLine cl;
    cl.options.content = dir.Content();
    auto played = [&](const char* language) {
        // The language is set before the load, so the scene already starts in it. Each run sets it
        // anew and does not depend on the run before.
        std::istringstream script(std::string("settings set lang string ") + language +
                                  "\nsettings set lang_set int 1\nload StoryDemo\nframes 30\n"
                                  "print text Placeholder\n");
        std::ostringstream out;
        Harness(cl, script, out).Run();
        return out.str();
    };
    std::string thai = played("thai");
    EXPECT_NE(thai.find("input: คำตอบของเธอ\n"), std::string::npos) << thai;
    EXPECT_NE(thai.find("text Placeholder = น้ำขึ้น\n"), std::string::npos) << thai;
    std::string spanish = played("spanish");
    EXPECT_NE(spanish.find("input: Tu respuesta\n"), std::string::npos) << spanish;
    EXPECT_NE(spanish.find("text Placeholder = La marea\n"), std::string::npos) << spanish;

    // A copy takes the export arguments, leaving cl as the plays use it.
    CommandLine exporting = cl;
    exporting.arguments = {"export", "StoryDemo"};
    // Keeps what the export prints out of the test's own output; the captured text is dropped
    // because the file is what counts.
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunLocalise(exporting), 0);
    testing::internal::GetCapturedStdout();
    std::ifstream in(dir.Content() / "story/lang/demo.csv");
    std::string table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The description was empty in the table above, so finding it here shows that the export
    // filled it in and kept the translations beside it.
    EXPECT_NE(table.find("d.001,the prompt of a typed answer,Tu respuesta,Your answer,"), std::string::npos)
        << table;
    EXPECT_NE(table.find("d.001.placeholder,the prompt of a typed answer,La marea,The tide,"),
              std::string::npos)
        << table;
}

}  // namespace
