/*
 * Drives a Harness with short scripts over string streams and judges each run by its exit status
 * and printed text. RunScript builds a new CommandLine, input and output for every script and
 * returns both results as a Transcript. The refusal table pairs a script with the exact error it
 * must end on, while the other tests search the text for expected lines. The last test also forks
 * a child process and works in the system's temporary folder, so it depends on real process ids.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Harness.h"

namespace {

struct Transcript {
    int status;
    std::string text;

    // Trailing newlines go first, so the last newline left is the one before the final line:
    // "a\nb\n" gives "b". With a single line or empty text the search returns npos, and npos + 1
    // wraps to 0, which keeps the whole string.
    std::string LastLine() const {
        std::string t = text.substr(0, text.find_last_not_of('\n') + 1);
        return t.substr(t.find_last_of('\n') + 1);
    }
};

Transcript RunScript(const std::string& script) {
    CommandLine cl;
    std::istringstream in(script);
    std::ostringstream out;
    int status = Harness(cl, in, out).Run();
    return {status, out.str()};
}

struct Refused {
    const char* script;
    const char* error;
};

// Each once hung the run, stored a truncated value or took an impossible date as success.
const Refused kRefused[] = {
    {"wait Nothing -1", "error: line 1: frames must be 1 to 1000000: -1"},
    {"dt 1e30", "error: line 1: dt must be 0.0001 to 10: 1e30"},
    {"dt 0", "error: line 1: dt must be 0.0001 to 10: 0"},
    {"seconds 1e30", "error: line 1: seconds must be 0 to 3600: 1e30"},
    {"dt 0.0001\nseconds 3600", "error: line 2: seconds 3600 would run more than 1000000 frames"},
    {"frames 1e3", "error: line 1: bad number for frames: 1e3"},
    {"seconds nan", "error: line 1: bad number for seconds: nan"},
    {"settings set k int 4294967297",
     "error: line 1: the value must be -2147483648 to 2147483647: 4294967297"},
    {"settings set k float 1e39", "error: line 1: the value must be -3.40282e+38 to 3.40282e+38: 1e39"},
    {"device seed 99999999999999999999", "error: line 1: bad number for the seed: 99999999999999999999"},
    {"device date 2024-02-30", "error: line 1: bad date, expected YYYY-MM-DD HH:MM: 2024-02-30"},
    {"device date 2023-02-29 10:00", "error: line 1: bad date, expected YYYY-MM-DD HH:MM: 2023-02-29 10:00"},
    {"device date 2024-01-01 24:00", "error: line 1: bad date, expected YYYY-MM-DD HH:MM: 2024-01-01 24:00"},
    {"load Menu\ncall MenuManager.StartHistory 4294967297",
     "error: line 2: the argument must be -2147483648 to 2147483647: 4294967297"},
    {"drag X 1 1 0", "error: line 1: steps must be 1 to 10000: 0"},
    {"frames", "error: line 1: frames: missing arguments, expected frames N"},
    {"settings set k int",
     "error: line 1: settings set: missing arguments, expected settings set KEY "
     "int|float|string VALUE"},
    {"print nothing", "error: line 1: unknown command print nothing"},
    {"jump", "error: line 1: unknown command jump"},
};

TEST(Harness, RefusesValuesOutOfRangeAsScriptErrors) {
    for (const Refused& c : kRefused) {
        Transcript t = RunScript(c.script);
        EXPECT_EQ(t.status, 2) << c.script;
        // Only the last line is compared, as a script whose second line fails may print something
        // for its first.
        EXPECT_EQ(t.LastLine(), c.error) << c.script;
    }
}

TEST(Harness, TakesValuesAtTheEdgesOfTheirRanges) {
    // The integers are the ends of the 32-bit range, 3.4e38 lies just under the float limit of
    // 3.40282e+38, and the seed is 2^63 - 1. February 29 exists in 2024, and a date without a time
    // is accepted.
    Transcript t = RunScript(
        "settings set big int 2147483647\nsettings set small int -2147483648\nsettings set f float 3.4e38\n"
        "device date 2024-02-29\ndevice seed 9223372036854775807\ndt 10\nframes 1\nprint settings\n");
    EXPECT_EQ(t.status, 0) << t.text;
    EXPECT_NE(t.text.find("setting big int 2147483647\n"), std::string::npos) << t.text;
    EXPECT_NE(t.text.find("setting small int -2147483648\n"), std::string::npos) << t.text;
}

TEST(Harness, ALongFrameDropsPhysicsStepsWithOneLogLine) {
    // Three frames of 10 s in a row give one log line. The frame of 0.02 s ends that streak, so
    // the next long frame logs once more: two lines in all.
    Transcript t = RunScript("dt 10\nframes 3\ndt 0.02\nframes 1\ndt 10\nframes 1\n");
    EXPECT_EQ(t.status, 0);
    size_t first = t.text.find("log: Physics: ");
    ASSERT_NE(first, std::string::npos) << t.text;
    size_t second = t.text.find("log: Physics: ", first + 1);
    ASSERT_NE(second, std::string::npos) << "dropping again after a short frame logs again\n" << t.text;
    EXPECT_EQ(t.text.find("log: Physics: ", second + 1), std::string::npos) << t.text;
}

TEST(Harness, RemovesTheTemporaryFoldersOfRunsThatDied) {
    pid_t dead = fork();
    // _exit skips the exit handlers and stream flushes that the child copied from the test
    // process.
    if (dead == 0)
        _exit(0);
    // Until it is waited for, an ended child keeps its process id, and its folder would not yet
    // belong to a dead run.
    waitpid(dead, nullptr, 0);
    auto temp = std::filesystem::temp_directory_path();
    auto left = temp / ("velbrin-run-" + std::to_string(dead));
    // The parent of the test process serves as an id that is in use but is not the test's own.
    auto alive = temp / ("velbrin-run-" + std::to_string(getppid()));
    for (auto& dir : {left, alive})
        std::filesystem::create_directories(dir);
    // A file inside makes the folder non-empty, so removing it has to take its contents too.
    std::ofstream(left / "settings.db") << "x";
    EXPECT_EQ(RunScript("frames 1\n").status, 0);
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(alive)) << "its process still runs";
    // The run leaves this folder in place, so the test has to clear it away itself.
    std::filesystem::remove_all(alive);
}

}  // namespace
