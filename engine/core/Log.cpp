/*
 * Passes lines through one spdlog logger, built on first use and shared by the static functions.
 * The logger hands a line first to Readers, which keeps its text and calls the added sinks, then
 * to a distributing sink that feeds the file and the standard error. So a line written by an added
 * sink reaches the file ahead of the line that caused it.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr size_t kKeptLines = 10000;
constexpr size_t kFileBytes = 1 << 20;
constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %l: %v";

LogLevel LevelOf(spdlog::level::level_enum level) {
    return level >= spdlog::level::err    ? LogLevel::Error
           : level == spdlog::level::warn ? LogLevel::Warning
                                          : LogLevel::Info;
}

/// The lines kept for Lines() and the sinks of the game's own code. Sinks are called outside the lock, so
/// that one may write to the log or remove itself.
class Readers : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  public:
    int Add(Log::EntrySink sink) {
        std::lock_guard lock(mutex_);
        // Ids start at 1 and are not reused, so an old id cannot remove a later sink.
        sinks_.emplace_back(nextId_, std::move(sink));
        return nextId_++;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        std::erase_if(sinks_, [id](auto& p) { return p.first == id; });
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        LogEntry entry{std::chrono::time_point_cast<std::chrono::system_clock::duration>(msg.time),
                       LevelOf(msg.level), std::string(msg.payload.data(), msg.payload.size())};
        std::vector<std::pair<int, Log::EntrySink>> sinks;
        {
            std::lock_guard lock(mutex_);
            // At 10000 lines the oldest 5000 go together, leaving 5001 with the new one, so the
            // shift from the front is rare.
            if (lines_.size() == kKeptLines)
                lines_.erase(lines_.begin(), lines_.begin() + kKeptLines / 2);
            lines_.push_back(entry.line);
            // A sink removed while this copy is run through still gets this line. One that logs is
            // called again for its own line, so it must stop itself.
            sinks = sinks_;
        }
        for (auto& [id, sink] : sinks)
            sink(entry);
    }
    void flush_() override {}

  private:
    // Guards the members below; the base class has only a null mutex, so nested writes do not
    // deadlock.
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::pair<int, Log::EntrySink>> sinks_;
    int nextId_ = 1;
};

struct State {
    std::shared_ptr<Readers> readers = std::make_shared<Readers>();
    /// Where lines go out of the process: a file, the standard error.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> out = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"velbrin", {readers, out}};

    State() {
        logger.set_level(spdlog::level::trace);
        // Flushes after each line, so those written before a crash are already out.
        logger.flush_on(spdlog::level::trace);
        out->set_pattern(kPattern);
    }
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}

void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    auto spd = level == LogLevel::Error     ? spdlog::level::err
               : level == LogLevel::Warning ? spdlog::level::warn
                                            : spdlog::level::info;
    // Passed as plain text with its length, so braces are not format fields and no terminating
    // null is needed.
    state().logger.log(spd, spdlog::string_view_t(line.data(), line.size()));
}

const char* Log::LevelName(LogLevel level) {
    return level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
}

int Log::AddSink(Sink sink) {
    return state().readers->Add([sink = std::move(sink)](const LogEntry& e) { sink(e.line); });
}

int Log::AddEntrySink(EntrySink sink) {
    return state().readers->Add(std::move(sink));
}

void Log::RemoveSink(int id) {
    state().readers->Remove(id);
}

// A folder or file that cannot be made throws before add_sink, leaving the log as it was. A second
// success adds another file.
bool Log::WriteToFile(const std::filesystem::path& file, std::string& why) {
    try {
        std::filesystem::create_directories(file.parent_path());
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileBytes, 1);
        // The distributing sink does not hand its own pattern to sinks added later.
        sink->set_pattern(kPattern);
        state().out->add_sink(std::move(sink));
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

void Log::WriteToStandardError() {
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    sink->set_pattern(kPattern);
    state().out->add_sink(std::move(sink));
}

void Log::StopWritingOut() {
    // Drops the last references to the attached sinks, which closes the file; Lines and added
    // sinks go on working.
    state().out->set_sinks({});
}

std::vector<std::string> Log::Lines() {
    return state().readers->Lines();
}

void Log::Clear() {
    state().readers->Clear();
}

}  // namespace engine
