/*
 * Logs a few lines and checks what reaches the sinks and the file. Sinks and file output belong to
 * the whole process, so a test that attaches one detaches it again, and then logs once more to
 * show that nothing further arrives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <unistd.h>

#include "engine/core/Log.h"

namespace {

using engine::Log;
using engine::LogEntry;
using engine::LogLevel;

TEST(Log, EachLineCarriesItsLevelAndTimeAndPlainSinksGetItsTextAlone) {
    std::vector<LogEntry> entries;
    std::vector<std::string> texts;
    int withLevels = Log::AddEntrySink([&](const LogEntry& e) { entries.push_back(e); });
    int plain = Log::AddSink([&](const std::string& line) { texts.push_back(line); });
    auto before = std::chrono::system_clock::now();

    // The braces and the dollar sign must come out as they went in: the message is text, not a
    // format string.
    Log::Info("Languaje load thai {$PlayerName} {}");
    Log::Warning("Game services: this game has no achievement \"x\"");
    Log::Error("cannot go on");
    Log::RemoveSink(withLevels);
    Log::RemoveSink(plain);
    Log::Info("after");

    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    // One clock reading before the first line and one after the last enclose the times of the
    // entries.
    EXPECT_GE(entries[0].time, before);
    EXPECT_LE(entries[2].time, std::chrono::system_clock::now());
    EXPECT_EQ(texts, (std::vector<std::string>{"Languaje load thai {$PlayerName} {}",
                                               "Game services: this game has no achievement \"x\"",
                                               "cannot go on"}));
}

TEST(Log, TheFileHasEachLineWithItsTimeAndLevel) {
    auto file = std::filesystem::temp_directory_path() / ("velbrin-log-" + std::to_string(::getpid())) /
                "velbrin.log";
    // The folder is gone when WriteToFile is called, so that call has to create it as well as the
    // file.
    std::filesystem::remove_all(file.parent_path());
    std::string why;
    ASSERT_TRUE(Log::WriteToFile(file, why)) << why;
    Log::Info("first");
    Log::Warning("The save under save_datachapter1 is damaged; the chapter starts from its beginning");
    Log::StopWritingOut();
    Log::Info("not written");

    std::ifstream in(file);
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    // A third line would mean that the message logged after StopWritingOut still reached the file.
    EXPECT_FALSE(std::getline(in, third)) << third;
    // Date, time to the millisecond and a space; the search accepts it at any place in the line,
    // while the ends_with checks fix the level and the text.
    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )");
    EXPECT_TRUE(std::regex_search(first, stamp)) << first;
    EXPECT_TRUE(first.ends_with(" info: first")) << first;
    EXPECT_TRUE(
        second.ends_with(" warning: The save under save_datachapter1 is damaged; the chapter starts from "
                         "its beginning"))
        << second;
    std::filesystem::remove_all(file.parent_path());
}

TEST(Log, AFileThatCannotBeOpenedIsSaidSo) {
    std::string why;
    // No folder can be created under /proc, even by root, so this fails whoever runs the test.
    EXPECT_FALSE(Log::WriteToFile("/proc/velbrin/velbrin.log", why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
