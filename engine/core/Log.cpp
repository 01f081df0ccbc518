/*
 * Keeps recent lines in one process-wide state and hands each new line to the registered sinks. A
 * mutex guards the state, so any thread may log.
 */
#include "engine/core/Log.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

constexpr size_t kKeptLines = 10000;

}  // namespace

void Log::Info(std::string_view line) {
    State& s = state();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // At 10000 lines the oldest 5000 go at once, which spares shifting the whole list for
        // every new line.
        if (s.lines.size() == kKeptLines)
            s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
        s.lines.emplace_back(line);
        // Copied so that sinks run unlocked and may log or remove themselves without deadlock.
        sinks = s.sinks;
    }
    std::string text(line);
    for (auto& [id, sink] : sinks)
        sink(text);
}

int Log::AddSink(Sink sink) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

std::vector<std::string> Log::Lines() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

void Log::Clear() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

}  // namespace engine
