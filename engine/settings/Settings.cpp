#include "engine/settings/Settings.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement& Bind(int i, std::string_view text) {
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int value) {
        sqlite3_bind_int(stmt_, i, value);
        return *this;
    }
    bool Row() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    int Run() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int col) const {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    int Int(int col) const { return sqlite3_column_int(stmt_, col); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL);";

}  // namespace

std::filesystem::path Settings::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                 : home      ? std::filesystem::path(home) / ".local" / "share"
                                             : std::filesystem::temp_directory_path();
    return base / "velbrin" / "settings.db";
}

Settings::Settings(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    if (Open(file))
        return;
    if (std::filesystem::exists(file, ec)) {
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        std::filesystem::path aside = file;
        aside += ".damaged-" + std::to_string(stamp);
        std::filesystem::rename(file, aside, ec);
        for (const char* extra : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += extra;
            std::filesystem::remove(side, ec);
        }
        Log::Info("Settings file was damaged; moved aside to " + aside.filename().string() +
                  ", starting with empty settings");
        if (Open(file))
            return;
    }
    Log::Info("Settings file cannot be opened; settings are kept for this run only");
    Open(":memory:");
}

bool Settings::Open(const std::filesystem::path& file) {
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
        Statement probe(db_, "SELECT key, kind, value FROM settings LIMIT 1");
        ok = probe.Run() != SQLITE_ERROR;
    }
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return ok;
}

Settings::~Settings() {
    sqlite3_close(db_);
}

bool Settings::HasKey(std::string_view key) const {
    Statement s(db_, "SELECT 1 FROM settings WHERE key = ?");
    return s.Bind(1, key).Row();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    Statement s(db_, "SELECT value FROM settings WHERE key = ? AND kind = 1");
    if (!s.Bind(1, key).Row())
        return fallback;
    int v = fallback;
    std::string t = s.Text(0);
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    Statement s(db_, "SELECT value FROM settings WHERE key = ? AND kind = 2");
    if (!s.Bind(1, key).Row())
        return fallback;
    float v = fallback;
    std::string t = s.Text(0);
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    Statement s(db_, "SELECT value FROM settings WHERE key = ? AND kind = 3");
    return s.Bind(1, key).Row() ? s.Text(0) : std::string(fallback);
}

std::string Settings::FormatFloat(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

const char* Settings::KindName(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::String:
            return "string";
    }
    return "unknown";
}

void Settings::Write(std::string_view key, Kind kind, const std::string& text) {
    Statement s(db_,
                "INSERT INTO settings (key, kind, value) VALUES (?, ?, ?) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (s.Bind(1, key).Bind(2, static_cast<int>(kind)).Bind(3, text).Run() != SQLITE_DONE)
        Log::Info("Settings: could not store " + std::string(key) + ": " + sqlite3_errmsg(db_));
}

void Settings::SetInt(std::string_view key, int value) {
    Write(key, Kind::Int, std::to_string(value));
}
void Settings::SetFloat(std::string_view key, float value) {
    Write(key, Kind::Float, FormatFloat(value));
}
void Settings::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::String, std::string(value));
}

void Settings::DeleteKey(std::string_view key) {
    Statement s(db_, "DELETE FROM settings WHERE key = ?");
    s.Bind(1, key).Run();
}

void Settings::DeleteAll() {
    sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr);
}

std::vector<Settings::Entry> Settings::All() const {
    std::vector<Entry> all;
    Statement s(db_, "SELECT key, kind, value FROM settings ORDER BY key");
    while (s.Row())
        all.push_back({s.Text(0), static_cast<Kind>(s.Int(1)), s.Text(2)});
    return all;
}

}  // namespace engine
