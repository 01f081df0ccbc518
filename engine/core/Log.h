#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The engine's log of plain informational lines, readable back by tests and the harness.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    static void Info(std::string_view line);
    /// Called with every line from now on, on the thread that wrote it. Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// The lines written since the last Clear.
    static std::vector<std::string> Lines();
    static void Clear();
};

}  // namespace engine
