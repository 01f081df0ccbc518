#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/TestEngine.h"

using engine::Settings;

namespace {

// Step n of the writer: the counter, then a text whose length and letters follow from n, so that a torn
// value cannot pass for a written one.
std::string TextOf(int n) {
    return std::string(static_cast<size_t>(1 + n % 7 * 300), static_cast<char>('a' + n % 26)) + "#" +
           std::to_string(n);
}

[[noreturn]] void Writer(const std::filesystem::path& file, int from, int ackFd) {
    Settings s(file);
    for (int n = from;; ++n) {
        s.SetInt("counter", n);
        s.SetString("text", TextOf(n));
        char ack = 1;
        if (write(ackFd, &ack, 1) != 1)
            _exit(1);
    }
}

// Reads one acknowledgement; false when none comes within ten seconds (a synced write on a busy disk can take
// one).
bool ReadAck(int fd) {
    pollfd p{fd, POLLIN, 0};
    char ack = 0;
    return poll(&p, 1, 10000) == 1 && read(fd, &ack, 1) == 1;
}

}  // namespace

TEST(SettingsDurability, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewValue) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    std::mt19937 random(7);
    int acknowledged = 0;
    for (int run = 0; run < 30; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Writer(file, acknowledged + 1, fds[1]);
        }
        close(fds[1]);
        int steps = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < steps; ++i) {
            ASSERT_TRUE(ReadAck(fds[0])) << "the writer stalled";
            ++acknowledged;
        }
        // The kill lands anywhere in the writes after the last one acknowledged.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(fds[0]);

        engine::Log::Clear();
        Settings s(file);
        EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
        int counter = s.GetInt("counter", -1);
        std::string text = s.GetString("text");
        if (acknowledged == 0 && counter == -1)
            continue;
        ASSERT_GE(counter, acknowledged) << "an acknowledged write was lost in run " << run;
        // The text is written after the counter: it holds this step's value or the one before.
        int textStep = std::stoi(text.substr(text.find('#') + 1));
        EXPECT_TRUE(textStep == counter || textStep == counter - 1) << "run " << run;
        EXPECT_EQ(text, TextOf(textStep)) << "run " << run;
        acknowledged = counter;
    }
}
