#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

/// The persistent store of the player's settings: integer, float and text values under text keys, each in
/// SQLite's own type. Every write is its own transaction. Reading a key as another type than it was stored
/// with gives the default.
class Settings {
  public:
    enum class Kind { Int = 1, Float = 2, String = 3 };
    struct Entry {
        std::string key;
        Kind kind;
        /// The value as text ("12", "0.5", "thai").
        std::string value;
    };

    /// Opens or creates the store. A store that SQLite finds damaged is moved aside and play starts empty;
    /// one that another program holds past busyTimeout, or that cannot be written, is copied into memory for
    /// the run; one that cannot be opened at all leaves an empty store in memory. Each says so in one log
    /// line.
    /// Synced waits for the disk at each write; Unsynced is for a store deleted at exit, which no crash of
    /// the machine can leave half-written for a later run.
    enum class Flush { Synced, Unsynced };
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};

    explicit Settings(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout = kBusyTimeout,
                      Flush flush = Flush::Synced);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// The player's data folder: $XDG_DATA_HOME/velbrin, else ~/.local/share/velbrin.
    static std::filesystem::path DefaultPath();
    /// The file the store was opened from (":memory:" for one that never had a file).
    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// Bytes stored that are not UTF-8 read as U+FFFD.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Sorted by key.
    std::vector<Entry> All() const;

    static std::string FormatFloat(float value);
    /// "int", "float" or "string".
    static const char* KindName(Kind kind);

  private:
    sqlite3* Db() const;

    std::filesystem::path file_;
    mutable sqlite3* db_ = nullptr;
    bool openOnFirstUse_ = false;
};

}  // namespace engine
