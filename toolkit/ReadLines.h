#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace engine {
class Settings;
}

namespace toolkit {

/// The lines the player has read, by a hash of their text, kept in the settings store so that skipping
/// read lines works across runs.
class ReadLines {
  public:
    /// store: read now; not owned, outlives this.
    explicit ReadLines(engine::Settings& store);
    bool WasRead(std::string_view text);
    void MarkRead(std::string_view text);
    /// Writes what was read since the last time; the save menu and scene changes call it.
    void Store();

  private:
    engine::Settings& store_;
    std::unordered_set<uint64_t> read_;
    bool changed_ = false;
};

}  // namespace toolkit
