#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How much a line matters to whoever reads the log.
enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    std::chrono::system_clock::time_point time;
    LogLevel level = LogLevel::Info;
    std::string line;
};

/// The engine's log: lines with a level and a time, readable back by tests and the harness, and written to a
/// file or the standard error where the game is played.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;
    using EntrySink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view line);
    /// Something went wrong and play went on past it: an achievement the game does not have, a method no
    /// component offers, a save that does not read.
    static void Warning(std::string_view line);
    /// Something that stops what was asked for.
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);
    /// "info", "warning", "error".
    static const char* LevelName(LogLevel level);

    /// Called with the text of every line from now on, on the thread that wrote it. Returns an id for
    /// RemoveSink.
    static int AddSink(Sink sink);
    /// The same with the line's level and time.
    static int AddEntrySink(EntrySink sink);
    static void RemoveSink(int id);

    /// From now on each line also goes to the file as "YYYY-MM-DD HH:MM:SS.mmm LEVEL: line", appended; past
    /// a megabyte the file moves aside to FILE.1 and a new one starts. False with why when it cannot be
    /// opened.
    static bool WriteToFile(const std::filesystem::path& file, std::string& why);
    /// From now on each line also goes to the standard error, as the file has it.
    static void WriteToStandardError();
    /// Stops both.
    static void StopWritingOut();

    /// The lines written since the last Clear.
    static std::vector<std::string> Lines();
    static void Clear();
};

}  // namespace engine
