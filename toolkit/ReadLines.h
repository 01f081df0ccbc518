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
    /// The lines read as the store keeps them; it is read when first asked.
    static ReadLines& Get(engine::Settings& store);
    bool WasRead(std::string_view text);
    void MarkRead(std::string_view text);
    /// Writes what was read since the last time; the save menu and scene changes call it.
    void Store();

  private:
    void Load(engine::Settings& store);
    engine::Settings* store_ = nullptr;
    std::unordered_set<uint64_t> read_;
    bool changed_ = false;
};

}  // namespace toolkit
