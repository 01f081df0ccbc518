/*
 * Keeps typed settings in one SQLite table, where the type of a stored value decides which getter
 * can read it. Opening hands OpenSqliteFile a set of rules whose callbacks upgrade an older layout
 * in place or copy a store into memory. After that, each read and write goes through Db(), which
 * makes the in-memory store on first use. The setters share one upsert, and the getters filter on
 * typeof(value), so a key of another type reads like a missing one.
 */
#include "engine/settings/Settings.h"

#include <sqlite3.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/settings/SqliteFile.h"
#include "engine/settings/SqliteStatement.h"

namespace engine {
namespace {

// Values live in a column without a declared type, so that SQLite keeps each one in its own type.
const char* kCreate = "CREATE TABLE IF NOT EXISTS main.entries (key TEXT PRIMARY KEY, value NOT NULL)";

// The schema name is joined into the SQL because SQLite binds values, not identifiers; callers
// pass only fixed names.
bool HasTable(sqlite3* db, const std::string& schema, const char* table) {
    SqliteStatement s(db, "SELECT 1 FROM " + schema + ".sqlite_schema WHERE type = 'table' AND name = ?");
    return s.Bind(1, std::string_view(table)).Row();
}

// Copies the entries of schema into main.entries: from a store of today, or from one of the first layout,
// which kept every value as text beside a number for its kind. Returns the SQLite result.
int CopyEntries(sqlite3* db, const std::string& schema, int& unknownKinds) {
    unknownKinds = 0;
    // For main, entries is the table being filled, so copying from it is skipped and only the
    // older settings table counts as a source.
    if (schema != "main" && HasTable(db, schema, "entries")) {
        std::string copy =
            "INSERT OR REPLACE INTO main.entries SELECT key, value FROM " + schema + ".entries";
        return sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr);
    }
    // With neither table there is nothing to copy, which counts as success: a brand-new file takes
    // this path.
    if (!HasTable(db, schema, "settings"))
        return SQLITE_OK;
    SqliteStatement unknown(db, "SELECT count(*) FROM " + schema + ".settings WHERE kind NOT IN (1, 2, 3)");
    if (unknown.Row())
        unknownKinds = static_cast<int>(unknown.Int(0));
    // The cast gives each text its own SQLite type: kind 1 with '12' becomes the integer 12, kind
    // 2 with '0.5' the real 0.5. Without it the typeof filters in GetInt and GetFloat would pass
    // over the copied rows.
    int rc =
        sqlite3_exec(db,
                     ("INSERT OR REPLACE INTO main.entries SELECT key, CASE kind WHEN 1 THEN CAST(value AS "
                      "INTEGER) WHEN 2 THEN CAST(value AS REAL) ELSE CAST(value AS TEXT) END FROM " +
                      schema + ".settings WHERE kind IN (1, 2, 3)")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && unknownKinds > 0)
        Log::Info("Settings: " + std::to_string(unknownKinds) +
                  " stored entries of an unknown kind cannot be read and are left out");
    return rc;
}

// Brings a store of the first layout to today's, in one transaction.
int Upgrade(sqlite3* db) {
    // A store already in today's layout returns here without asking for the write lock.
    if (HasTable(db, "main", "entries"))
        return SQLITE_OK;
    int unknownKinds = 0;
    // IMMEDIATE takes the write lock before anything is read for the copy, so no other program can
    // change the old table between copy and drop. When a later step fails, the transaction stays
    // open, and OpenFile's closing of the connection rolls it back with the old table intact.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = CopyEntries(db, "main", unknownKinds);
    // The table is absent in a new file, or when another program finished the upgrade between the
    // first check and the lock.
    if (rc == SQLITE_OK && HasTable(db, "main", "settings"))
        rc = sqlite3_exec(db, "DROP TABLE main.settings", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return rc;
}

SqliteFileRules FileRules(std::chrono::milliseconds busyTimeout, Settings::Flush flush) {
    return {.subject = "Settings file",
            .keptACopy = "using a copy in memory for this run, changes are not kept",
            .memoryOnly = "settings are kept in memory for this run only",
            .memoryOnlyEmpty = "settings are kept in memory for this run only, starting empty",
            .startedAfresh = "starting with empty settings",
            .busyTimeout = busyTimeout,
            .synced = flush == Settings::Flush::Synced,
            .create = kCreate,
            .prepare = Upgrade,
            .probe = "SELECT key, value FROM entries LIMIT 1",
            .copy =
                [](sqlite3* db) {
                    int unknownKinds = 0;
                    // The name must match the one CopyIntoMemory attaches the file under.
                    return CopyEntries(db, "source", unknownKinds);
                },
            .asideName =
                [](const std::filesystem::path& file) {
                    // The clock's tick count keeps the names of stores set aside at different
                    // times apart, so a later one does not replace an earlier one.
                    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
                    std::filesystem::path aside = file;
                    return aside += ".damaged-" + std::to_string(stamp);
                }};
}

}  // namespace

std::filesystem::path Settings::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset.
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                                 : home      ? std::filesystem::path(home) / ".local" / "share"
                                             : std::filesystem::temp_directory_path();
    return base / "velbrin" / "settings.db";
}

Settings::Settings(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout, Flush flush)
    : file_(file) {
    if (file == ":memory:") {
        openOnFirstUse_ = true;
        return;
    }
    db_ = OpenSqliteFile(file, FileRules(busyTimeout, flush));
}

Settings::~Settings() {
    // Closing null does nothing, so a memory store that was never used needs no check.
    sqlite3_close(db_);
}

// An empty store in memory is made when first used: a run that reads and writes no setting starts no SQLite.
sqlite3* Settings::Db() const {
    // Const getters come through here too, which is why db_ is mutable.
    if (!db_ && openOnFirstUse_)
        db_ = OpenSqliteMemory(kCreate);
    return db_;
}

// True for a value of any type, so a key can exist while GetInt still returns its fallback.
bool Settings::HasKey(std::string_view key) const {
    SqliteStatement s(Db(), "SELECT 1 FROM entries WHERE key = ?");
    return s.Bind(1, key).Row();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    SqliteStatement s(Db(), "SELECT value FROM entries WHERE key = ? AND typeof(value) = 'integer'");
    if (!s.Bind(1, key).Row())
        return fallback;
    int64_t v = s.Int(0);
    // SQLite integers have 64 bits: a stored 3000000000 gives the fallback instead of a wrapped
    // number.
    bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    SqliteStatement s(Db(), "SELECT value FROM entries WHERE key = ? AND typeof(value) = 'real'");
    if (!s.Bind(1, key).Row())
        return fallback;
    double v = s.Real(0);
    // The range is checked before the cast, as converting a double such as 1e300 to float is
    // undefined.
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    SqliteStatement s(Db(), "SELECT value FROM entries WHERE key = ? AND typeof(value) = 'text'");
    if (!s.Bind(1, key).Row())
        return std::string(fallback);
    // Another program, or an older build, may have stored bytes that are not UTF-8.
    std::string text = s.Text(0);
    return utf8::IsValid(text) ? text : utf8::Repaired(text);
}

std::string Settings::FormatFloat(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // 0.1f as "0.1". It adds no terminating null, so r.ptr marks the end.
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

namespace {

template <class T>
void Write(sqlite3* db, std::string_view key, T value) {
    // The new value replaces the old one together with its type: after SetInt on a key that held
    // text, GetString returns its fallback. A failed write is only logged; the setter's caller is
    // not told.
    SqliteStatement s(db,
                      "INSERT INTO entries (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = "
                      "excluded.value");
    if (s.Bind(1, key).Bind(2, value).Step() != SQLITE_DONE)
        Log::Warning("Settings: could not store " + std::string(key) + ": " + sqlite3_errmsg(db));
}

}  // namespace

void Settings::SetInt(std::string_view key, int value) {
    Write(Db(), key, static_cast<int64_t>(value));
}
void Settings::SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so GetFloat returns the same number.
    Write(Db(), key, static_cast<double>(value));
}
void Settings::SetString(std::string_view key, std::string_view value) {
    Write(Db(), key, value);
}

void Settings::DeleteKey(std::string_view key) {
    SqliteStatement s(Db(), "DELETE FROM entries WHERE key = ?");
    s.Bind(1, key).Step();
}

void Settings::DeleteAll() {
    sqlite3_exec(Db(), "DELETE FROM entries", nullptr, nullptr, nullptr);
}

std::vector<Settings::Entry> Settings::All() const {
    std::vector<Entry> all;
    SqliteStatement s(Db(), "SELECT key, value FROM entries ORDER BY key");
    while (s.Row()) {
        // The kind comes from the stored value itself. An integer too large for GetInt is still
        // listed in full.
        switch (s.Type(1)) {
            case SQLITE_INTEGER:
                all.push_back({s.Text(0), Kind::Int, std::to_string(s.Int(1))});
                break;
            case SQLITE_FLOAT: {
                double v = s.Real(1);
                bool isFloat = std::isfinite(v) && std::fabs(v) <= FLT_MAX;
                // Narrowing first lists a stored 0.1f as "0.1" rather than with the extra digits
                // of its double. A real outside float's range keeps SQLite's own text.
                all.push_back(
                    {s.Text(0), Kind::Float, isFloat ? FormatFloat(static_cast<float>(v)) : s.Text(1)});
                break;
            }
            case SQLITE_TEXT:
                all.push_back({s.Text(0), Kind::String, utf8::Repaired(s.Text(1))});
                break;
            default:
                // Blobs cannot be stored through this class; nothing can read them as a setting.
                break;
        }
    }
    return all;
}

}  // namespace engine
