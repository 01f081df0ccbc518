/*
 * Checks that a story edited during play is taken up at the line being shown, both by the harness
 * command reload and by a watcher running in the engine. Each test plays a private copy of the
 * content, in which the demo story is replaced by a few lines. For the command, a stream buffer
 * feeds the harness its script in parts and saves a new story just before handing over the next
 * part. For the watcher, the test steps the frames itself and looks for the result in the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>

#include "app/CommandLine.h"
#include "app/Harness.h"
#include "app/StoryReload.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

/// A script that arrives in parts, each after something has happened: the writer saves the story between
/// two commands of the run.
class ScriptInParts : public std::streambuf {
  public:
    using Part = std::pair<std::function<void()>, std::string>;
    explicit ScriptInParts(std::vector<Part> parts) : parts_(std::move(parts)) {}

  protected:
    // The stream calls this when the current part is used up. Each part ends with a newline, so a
    // reader that goes line by line has run the earlier commands before the next save happens. A
    // part must not be empty, because its first character is returned.
    int_type underflow() override {
        if (next_ == parts_.size())
            return traits_type::eof();
        auto& [before, text] = parts_[next_++];
        before();
        // The get area points into current_, which therefore has to be a member and stay unchanged
        // until the next call.
        current_ = text;
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::vector<Part> parts_;
    size_t next_ = 0;
    std::string current_;
};

class StoryReloadTest : public testing::Test {
  protected:
    void SetUp() override {
        // fs::copy without an overwrite option fails on a file that already exists, so the
        // directory is cleared first.
        fs::remove_all(dir_.Content());
        fs::copy("content", dir_.Content(), fs::copy_options::recursive);
        Save("@flowchart demo\n== Start\n: Uno.   #d.001\n: Dos.   #d.002\n: Tres.   #d.003\n");
    }
    void Save(const std::string& story) const { dir_.Write("story/demo.story", story); }
    std::string Run(std::vector<ScriptInParts::Part> parts) const {
        CommandLine cl;
        cl.options.content = dir_.Content();
        ScriptInParts buffer(std::move(parts));
        std::istream script(&buffer);
        std::ostringstream out;
        Harness(cl, script, out).Run();
        return out.str();
    }

    testing_support::TempContent dir_;
};

TEST_F(StoryReloadTest, ASavedStoryGoesOnAtTheSameLineAndABrokenOneLeavesItPlaying) {
    const std::string file = (dir_.Content() / "story/demo.story").string();
    std::string transcript = Run({
        {[] {}, "load StoryDemo\nframes 30\nread 1\nprint flowchart\n"},
        {[&] {
             Save(
                 "@flowchart demo\n== Start\n: Cero.   #d.000\n: Uno.   #d.001\n: Dos, otra vez.   #d.002\n"
                 ": Tres.   #d.003\n");
         },
         "reload\nprint flowchart\nread 1\n"},
        {[&] { Save("@flowchart demo\n== Start\n: Uno.   #d.001\n-> Nowhere\n"); },
         "reload\nread 1\nprint flowchart\n"},
    });

    // The first save puts #d.000 on top, so #d.002 moves from item 2 to item 3: the place is kept
    // by identifier, not by number. The broken save lacks #d.003, yet "Tres." is still said, which
    // shows the old story playing on.
    const std::string expected[] = {
        "say: Uno.\n",
        "flowchart demo block Start item 2 Say\n",
        "reload " + file + ": reloaded at Start #d.002\n",
        "flowchart demo block Start item 3 Say\n",
        "say: Dos, otra vez.\n",
        "reload " + file + ":4:4: error: jump to a missing block \"Nowhere\"; the story goes on as it was\n",
        "say: Tres.\n",
        "flowchart demo idle\n",
    };
    size_t at = 0;
    for (const std::string& line : expected) {
        size_t found = transcript.find(line, at);
        ASSERT_NE(found, std::string::npos) << "no " << line << "after " << at << " in\n" << transcript;
        // Searching on from the end of each match checks the order, while other output may stand
        // in between.
        at = found + line.size();
    }
}

TEST_F(StoryReloadTest, TheWatcherReloadsAStoryWhenItIsSaved) {
    engine::EngineOptions options;
    options.content = dir_.Content();
    options.settingsPath = ":memory:";
    options.frameDuration = 1.0f / 60.0f;
    engine::Engine engine(options, std::make_unique<engine::NullBackend>());
    StoryWatcher::AddTo(engine);
    engine.GetScenes().LoadScene("StoryDemo");
    for (int i = 0; i < 60; ++i)
        engine.Frame();
    engine::Log::Clear();
    Save("@flowchart demo\n== Start\n: Uno, ahora.   #d.001\n");
    fs::path file = dir_.Content() / "story/demo.story";
    // Both saves can fall within one tick of a coarse file clock; moving the time two seconds on
    // makes the change visible.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(2));
    for (int i = 0; i < 60; ++i)
        engine.Frame();
    auto lines = engine::Log::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), file.string() + ": reloaded at Start #d.001"),
              lines.end())
        << testing::PrintToString(lines);
}

}  // namespace
