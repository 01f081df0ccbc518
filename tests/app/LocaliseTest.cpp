/*
 * Runs the localise command on a story of two lines in a temporary content folder. Export writes
 * the string table story/lang/t.csv, and import must then either fill in the english texts or
 * leave the table untouched. Both tests export first, so that there is a table to compare with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/CommandLine.h"
#include "app/Localise.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

class LocaliseTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_.Write("story/t.story", "@flowchart t\n== Start\n: Hola.   #t.001\n: Adiós.   #t.002\n");
    }

    /// The exit status and what went to the standard error.
    std::pair<int, std::string> Run(std::vector<std::string> arguments) {
        CommandLine cl;
        cl.arguments = std::move(arguments);
        cl.options.content = dir_.Content();
        testing::internal::CaptureStderr();
        int status = RunLocalise(cl);
        return {status, testing::internal::GetCapturedStderr()};
    }

    std::string Table() const {
        std::ifstream in(dir_.Content() / "story/lang/t.csv", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing_support::TempContent dir_;
};

TEST_F(LocaliseTest, ImportNamesEachBadRowAndTakesNothingFromTheFile) {
    ASSERT_EQ(Run({"export", "all"}).first, 0);
    std::string exported = Table();
    fs::path file = dir_.Root() / "t.english.csv";
    std::ofstream(file, std::ios::binary) << "id,text\r\nt.001,Hello.\r\nt.002\r\n\"t.003\",\"a,\nb\",c\r\n";

    auto [status, errors] = Run({"import", file.string()});

    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find(file.string() + ":3:1: this row has 1 field, expected 2 (id,text)"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(file.string() + ":4:1: this row has 3 fields, expected 2 (id,text)"),
              std::string::npos)
        << errors;
    // The row of t.001 is well formed, and still it must not be taken from a file with bad rows.
    EXPECT_EQ(Table(), exported);
}

TEST_F(LocaliseTest, ImportTakesAWellFormedFile) {
    ASSERT_EQ(Run({"export", "all"}).first, 0);
    fs::path file = dir_.Root() / "t.english.csv";
    // The blank line between the rows must be passed over, not counted as a bad row.
    std::ofstream(file, std::ios::binary) << "id,text\r\nt.001,Hello.\r\n\r\nt.002,Goodbye.\r\n";

    EXPECT_EQ(Run({"import", file.string()}).first, 0);
    EXPECT_NE(Table().find("t.002,,Adiós.,Goodbye."), std::string::npos) << Table();
}

}  // namespace
