/*
 * Keeps one row per achievement with the highest progress reported, in an SQLite file or in
 * memory. The file rules tell the shared opener how to create, check, copy and set aside the
 * database. Afterwards each query runs on the one connection under mutex_. Report writes only
 * increases and tells its caller when one reaches 100, the threshold that both unlock queries use.
 */
#include "sdk/games/AchievementStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/settings/SqliteFile.h"
#include "engine/settings/SqliteStatement.h"

namespace games {
namespace {

// The queries in IsUnlocked and Unlocked spell out the same 100.0, so the three have to change
// together.
constexpr double kComplete = 100.0;

// The primary key is what ON CONFLICT(id) in Report relies on; without it that statement would not
// prepare.
const char* kCreate = "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, progress REAL NOT NULL)";

// A damaged store goes to "….damaged", then "….damaged-2" and on, so that none is lost.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        // With an error code the check does not throw. A failed check reads as a free name, which
        // also ends the loop.
        if (!std::filesystem::exists(aside, ec))
            return aside;
    }
}

engine::SqliteFileRules FileRules(std::chrono::milliseconds busyTimeout) {
    return {.subject = "Game services: the achievements store",
            .keptACopy = "using a copy in memory for this run, new unlocks are not kept",
            .memoryOnly = "progress is kept for this run only",
            .memoryOnlyEmpty = "progress is kept for this run only, starting with none unlocked",
            .startedAfresh = "starting with no achievements unlocked",
            .busyTimeout = busyTimeout,
            .create = kCreate,
            .prepare = [](sqlite3* db) { return sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr); },
            .probe = "SELECT id, progress FROM achievements LIMIT 1",
            .copy =
                [](sqlite3* db) {
                    // Needs the old database attached under the name source and the achievements
                    // table already created in db.
                    return sqlite3_exec(
                        db, "INSERT INTO achievements SELECT id, progress FROM source.achievements", nullptr,
                        nullptr, nullptr);
                },
            .asideName = AsideName};
}

}  // namespace

std::filesystem::path AchievementStore::BesideSettings(const std::filesystem::path& settingsFile) {
    // Settings kept in memory only: so is the service's progress.
    if (settingsFile == ":memory:")
        return settingsFile;
    // Only the last extension goes: "save/my.settings.db" becomes "save/my.settings.games.db".
    std::filesystem::path stem = settingsFile.stem();
    return settingsFile.parent_path() / (stem.string() + ".games.db");
}

// A store in memory has no file to wait for, so busyTimeout plays no part there.
AchievementStore::AchievementStore(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout)
    : db_(file == ":memory:" ? engine::OpenSqliteMemory(kCreate)
                             : engine::OpenSqliteFile(file, FileRules(busyTimeout))) {}

AchievementStore::~AchievementStore() {
    // SQLite refuses to close a connection with open statements; here they are locals of the
    // methods and gone by now.
    sqlite3_close(db_);
}

bool AchievementStore::Report(std::string_view id, double progress) {
    std::lock_guard lock(mutex_);
    // 130 counts as 100 and -5 as 0.
    progress = std::clamp(progress, 0.0, kComplete);
    engine::SqliteStatement read(db_, "SELECT progress FROM achievements WHERE id = ?");
    // An identifier without a row counts as 0, so a first report of 0 writes nothing.
    double before = read.Bind(1, id).Row() ? read.Real(0) : 0.0;
    if (progress <= before)
        return false;
    engine::SqliteStatement write(db_,
                                  "INSERT INTO achievements (id, progress) VALUES (?, ?) "
                                  "ON CONFLICT(id) DO UPDATE SET progress = excluded.progress");
    // After a failed write the old progress stands and no unlock is reported, so a later report
    // can try again.
    if (write.Bind(1, id).Bind(2, progress).Step() != SQLITE_DONE) {
        engine::Log::Warning("Game services: could not store the progress of " + std::string(id) + ": " +
                             sqlite3_errmsg(db_));
        return false;
    }
    // Reports of 40, 100 and 100 give false, true and false: the last returns early because it is
    // no increase.
    return before < kComplete && progress >= kComplete;
}

bool AchievementStore::IsUnlocked(std::string_view id) const {
    std::lock_guard lock(mutex_);
    engine::SqliteStatement s(db_, "SELECT 1 FROM achievements WHERE id = ? AND progress >= 100.0");
    return s.Bind(1, id).Row();
}

std::set<std::string> AchievementStore::Unlocked() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> ids;
    // The identifiers are copied out, so the caller can use the set after the lock is released.
    engine::SqliteStatement s(db_, "SELECT id FROM achievements WHERE progress >= 100.0");
    while (s.Row())
        ids.insert(s.Text(0));
    return ids;
}

}  // namespace games
