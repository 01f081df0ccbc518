#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;

namespace games {

/// The service's own record of the player's progress: an SQLite file of its own, beside the game's
/// settings. Safe to use from the service's thread and the main thread.
class AchievementStore {
  public:
    /// A damaged file is moved aside (with its journal) and a fresh one started; a file in use by another
    /// program or that cannot be written is copied into memory for this run; anything else at the path (a
    /// folder) is left alone and the progress kept for this run only. Each with one log line.
    explicit AchievementStore(const std::filesystem::path& file,
                              std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));
    ~AchievementStore();
    AchievementStore(const AchievementStore&) = delete;
    AchievementStore& operator=(const AchievementStore&) = delete;

    /// settings.db -> settings.games.db in the same folder; ":memory:" stays in memory.
    static std::filesystem::path BesideSettings(const std::filesystem::path& settingsFile);

    /// Records progress (percent, 100 unlocks; progress never goes back). True when this report unlocked it.
    bool Report(std::string_view id, double progress);
    bool IsUnlocked(std::string_view id) const;
    std::set<std::string> Unlocked() const;

  private:
    mutable std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace games
