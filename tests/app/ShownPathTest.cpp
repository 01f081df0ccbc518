/*
 * Checks how file names appear in messages: relative when the file lies below the current folder,
 * absolute elsewhere. The fixture moves the current folder to a temporary one, so the expected
 * names are short and fixed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/ShownPath.h"
#include "app/StoryCommands.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

/// Runs the body with the current folder moved to a temporary content's parent folder.
class FromTheWritersFolder : public testing::Test {
  protected:
    void SetUp() override {
        before_ = fs::current_path();
        fs::current_path(dir_.Root());
    }
    // The current folder belongs to the whole process, so it must be put back for the tests that
    // follow, and before dir_ is destroyed.
    void TearDown() override { fs::current_path(before_); }

    testing_support::TempContent dir_;
    fs::path before_;
};

TEST_F(FromTheWritersFolder, CheckNamesFilesFromTheCurrentFolder) {
    dir_.Write("build.json", R"({"scenes": ["A"]})");
    dir_.Write("scenes/A.json", R"({"objects": []})");
    dir_.Write("story/a.story", "@flowchart a\n== Start\n-> Nowhere\n");
    CommandLine cl;
    cl.options.content = "content";
    std::ostringstream out;

    EXPECT_EQ(CheckContent(cl, out), 1);
    EXPECT_NE(out.str().find("\ncontent/story/a.story:3:4: "), std::string::npos) << out.str();

    // The same folder, now absolute and with a detour through "..", must be shown in the same way.
    cl.options.content = dir_.Content() / "story" / "..";
    out.str("");
    CheckContent(cl, out);
    EXPECT_NE(out.str().find("\ncontent/story/a.story:3:4: "), std::string::npos) << out.str();
}

TEST_F(FromTheWritersFolder, FlowchartReadsTheFileNamedFromTheCurrentFolder) {
    dir_.Write("story/a.story", "@flowchart a\n== Start\n-> Nowhere\n");
    // The argument has to be found from here, while the content option points elsewhere by an
    // absolute path.
    fs::current_path(dir_.Content() / "story");
    CommandLine cl;
    cl.arguments = {"a.story"};
    cl.options.content = dir_.Content();
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();

    EXPECT_EQ(RunFlowchart(cl), 1);
    std::string listed = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();
    // A search from the end limited to position 0 matches only at the start, so no folder may
    // stand before the name.
    EXPECT_EQ(errors.rfind("a.story:3:4: ", 0), 0u) << errors;
    EXPECT_NE(listed.find("== Start"), std::string::npos) << listed;
}

TEST(ShownPath, IsRelativeBelowTheCurrentFolderAndAbsoluteElsewhere) {
    fs::path here = fs::current_path();
    EXPECT_EQ(ShownPath(here / "content" / "story" / ".." / "build.json"), "content/build.json");
    EXPECT_EQ(ShownPath("content/build.json"), "content/build.json");
    // The parent folder is not below the current one, so the path stays absolute.
    EXPECT_EQ(ShownPath(here.parent_path() / "x.story"), (here.parent_path() / "x.story").generic_string());
}

}  // namespace
