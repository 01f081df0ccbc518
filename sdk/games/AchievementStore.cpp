#include "sdk/games/AchievementStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace games {
namespace {

constexpr double kComplete = 100.0;

const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, progress REAL NOT NULL);";

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int i, std::string_view text) {
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, double value) {
        sqlite3_bind_double(stmt_, i, value);
        return *this;
    }
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    int Run() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int col) const {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    double Double(int col) const { return sqlite3_column_double(stmt_, col); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

std::filesystem::path AchievementStore::BesideSettings(const std::filesystem::path& settingsFile) {
    // Settings kept in memory only: so is the service's progress.
    if (settingsFile == ":memory:")
        return settingsFile;
    std::filesystem::path stem = settingsFile.stem();
    return settingsFile.parent_path() / (stem.string() + ".games.db");
}

AchievementStore::AchievementStore(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (Open(file))
        return;
    if (std::filesystem::exists(file, ec)) {
        std::filesystem::path aside = AsideName(file);
        std::filesystem::rename(file, aside, ec);
        for (const char* extra : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += extra;
            std::filesystem::remove(side, ec);
        }
        engine::Log::Info("Game services: the achievements store was damaged; moved aside to " +
                          aside.filename().string() + ", starting with no achievements unlocked");
        if (Open(file))
            return;
    }
    engine::Log::Info(
        "Game services: the achievements store cannot be opened; progress is kept for this run only");
    Open(":memory:");
}

AchievementStore::~AchievementStore() {
    sqlite3_close(db_);
}

std::filesystem::path AchievementStore::AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = file;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec))
            return aside;
    }
}

bool AchievementStore::Open(const std::filesystem::path& file) {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool ok = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (ok) {
        Statement check(db_, "PRAGMA quick_check");
        ok = check.Row() && check.Text(0) == "ok";
    }
    if (ok) {
        Statement probe(db_, "SELECT id, progress FROM achievements LIMIT 1");
        ok = probe.Run() != SQLITE_ERROR;
    }
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return ok;
}

bool AchievementStore::Report(std::string_view id, double progress) {
    std::lock_guard lock(mutex_);
    progress = std::clamp(progress, 0.0, kComplete);
    Statement read(db_, "SELECT progress FROM achievements WHERE id = ?");
    double before = read.Bind(1, id).Row() ? read.Double(0) : 0.0;
    if (progress <= before)
        return false;
    Statement write(db_,
                    "INSERT INTO achievements (id, progress) VALUES (?, ?) "
                    "ON CONFLICT(id) DO UPDATE SET progress = excluded.progress");
    if (write.Bind(1, id).Bind(2, progress).Run() != SQLITE_DONE) {
        engine::Log::Info("Game services: could not store the progress of " + std::string(id) + ": " +
                          sqlite3_errmsg(db_));
        return false;
    }
    return before < kComplete && progress >= kComplete;
}

bool AchievementStore::IsUnlocked(std::string_view id) const {
    std::lock_guard lock(mutex_);
    Statement s(db_, "SELECT 1 FROM achievements WHERE id = ? AND progress >= 100.0");
    return s.Bind(1, id).Row();
}

std::set<std::string> AchievementStore::Unlocked() const {
    std::lock_guard lock(mutex_);
    std::set<std::string> ids;
    Statement s(db_, "SELECT id FROM achievements WHERE progress >= 100.0");
    while (s.Row())
        ids.insert(s.Text(0));
    return ids;
}

}  // namespace games
