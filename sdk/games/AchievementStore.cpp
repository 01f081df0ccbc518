#include "sdk/games/AchievementStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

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

// A file: URI that opens path for reading only.
std::string ReadOnlyUri(const std::filesystem::path& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?mode=ro";
}

}  // namespace

std::filesystem::path AchievementStore::BesideSettings(const std::filesystem::path& settingsFile) {
    // Settings kept in memory only: so is the service's progress.
    if (settingsFile == ":memory:")
        return settingsFile;
    std::filesystem::path stem = settingsFile.stem();
    return settingsFile.parent_path() / (stem.string() + ".games.db");
}

AchievementStore::AchievementStore(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout)
    : busyTimeout_(busyTimeout) {
    if (file == ":memory:") {
        OpenInMemory({});
        return;
    }
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    switch (OpenFile(file, why)) {
        case Outcome::Open:
            return;
        case Outcome::Damaged:
            MoveAside(file);
            return;
        case Outcome::Busy:
            KeepACopy(file, "is in use by another program (" + why + ")");
            return;
        case Outcome::Unwritable:
            KeepACopy(file, "cannot be written (" + why + ")");
            return;
        case Outcome::Unopenable:
            engine::Log::Info("Game services: the achievements store cannot be opened (" + why +
                              "); progress is kept for this run only");
            OpenInMemory({});
            return;
    }
}

AchievementStore::~AchievementStore() {
    sqlite3_close(db_);
}

AchievementStore::Outcome AchievementStore::OpenFile(const std::filesystem::path& file, std::string& why) {
    sqlite3_close(db_);
    db_ = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Row())
            rc = sqlite3_errcode(db_);
        else if (check.Text(0) != "ok")
            rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) {
        Statement probe(db_, "SELECT id, progress FROM achievements LIMIT 1");
        int step = probe.Run();
        rc = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : step;
    }
    if (rc == SQLITE_OK)
        return Outcome::Open;
    why = sqlite3_errstr(rc);
    bool damaged = (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
    if (damaged && db_) {
        // Closing would delete the journal, which may hold what the damaged store lacks: it goes aside too.
        int keep = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    }
    sqlite3_close(db_);
    db_ = nullptr;
    if (damaged)
        return Outcome::Damaged;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return Outcome::Busy;
    // Anything but a file (a folder, say) is left alone.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? Outcome::Unwritable : Outcome::Unopenable;
}

bool AchievementStore::OpenInMemory(const std::filesystem::path& copyOf) {
    sqlite3_close(db_);
    db_ = nullptr;
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if (copyOf.empty())
        return true;
    Statement attach(db_, "ATTACH DATABASE ? AS source");
    if (attach.Bind(1, ReadOnlyUri(copyOf)).Run() != SQLITE_DONE)
        return false;
    bool copied = sqlite3_exec(db_, "INSERT INTO achievements SELECT id, progress FROM source.achievements",
                               nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_exec(db_, "DETACH DATABASE source", nullptr, nullptr, nullptr);
    return copied;
}

void AchievementStore::KeepACopy(const std::filesystem::path& file, const std::string& trouble) {
    bool copied = OpenInMemory(file);
    engine::Log::Info("Game services: the achievements store " + trouble + "; " +
                      (copied ? "using a copy in memory for this run, new unlocks are not kept"
                              : "progress is kept for this run only, starting with none unlocked"));
}

void AchievementStore::MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        engine::Log::Info("Game services: the achievements store is damaged and cannot be moved aside (" +
                          ec.message() + "); progress is kept for this run only");
        OpenInMemory({});
        return;
    }
    // The journal belongs to the damaged store: beside a new one it would be read into it.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += side;
        to += side;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, to, ec);
    }
    engine::Log::Info("Game services: the achievements store was damaged; moved aside to " +
                      aside.filename().string() + ", starting with no achievements unlocked");
    std::string why;
    if (OpenFile(file, why) != Outcome::Open) {
        engine::Log::Info("Game services: the achievements store cannot be opened (" + why +
                          "); progress is kept for this run only");
        OpenInMemory({});
    }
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
