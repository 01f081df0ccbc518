#include "engine/settings/SqliteFile.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/SqliteStatement.h"

namespace engine {
namespace {

enum class Outcome { Open, Damaged, Foreign, Busy, Unwritable, Unopenable };

int Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

/// Runs sql with text bound to its one parameter, if given; SQLITE_ROW, SQLITE_DONE or the error.
int StepOnce(sqlite3* db, const std::string& sql, const std::string* text = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK && text)
        rc = sqlite3_bind_text(stmt, 1, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    // Finalizing null does nothing, which covers a failed prepare.
    sqlite3_finalize(stmt);
    return rc;
}

int QuickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        rc = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Each column of table as "name type notnull pk", in order.
std::vector<std::string> Columns(sqlite3* db, const std::string& table) {
    std::vector<std::string> columns;
    SqliteStatement s(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?, 'main')");
    s.Bind(1, table);
    while (s.Row())
        columns.push_back(s.Text(0) + " " + s.Text(1) + " " + s.Text(2) + " " + s.Text(3));
    return columns;
}

// Whether each table that create makes is in db with the same columns; tables of its own beside them are
// left alone.
bool LaidOutAsCreated(sqlite3* db, const std::string& create) {
    sqlite3* made = OpenSqliteMemory(create);
    bool same = true;
    {
        // The statement is finalised before the close: an open statement keeps the database open.
        SqliteStatement tables(made, "SELECT name FROM sqlite_schema WHERE type = 'table'");
        while (same && tables.Row())
            same = Columns(db, tables.Text(0)) == Columns(made, tables.Text(0));
    }
    sqlite3_close(made);
    return same;
}

// Without a handle there is no connection to ask, so the text comes from the code alone.
std::string Reason(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// A URI for SQLite: the characters that a URI gives a meaning to are escaped.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (char c : std::filesystem::absolute(file).string()) {
        // Left as it is, '?' would start the query and '#' would end the path: /data/a#1.db with
        // mode=ro becomes file:/data/a%231.db?mode=ro.
        if (c == '%' || c == '?' || c == '#') {
            static const char* kHex = "0123456789abcdef";
            uri += '%';
            uri += kHex[(c >> 4) & 0xf];
            uri += kHex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

void Say(const SqliteFileRules& rules, const std::string& trouble, const std::string& end) {
    Log::Warning(rules.subject + " " + trouble + "; " + end);
}

Outcome OpenFile(const std::filesystem::path& file, const SqliteFileRules& rules, sqlite3*& db,
                 std::string& why) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, static_cast<int>(rules.busyTimeout.count()));
        if (!rules.synced)
            rc = Exec(db, "PRAGMA synchronous=OFF");
    }
    if (rc == SQLITE_OK)
        rc = Exec(db, "PRAGMA journal_mode=WAL");
    if (rc == SQLITE_OK)
        rc = QuickCheck(db);
    bool readable = rc == SQLITE_OK;
    // SQLite opens a file it may not write for reading only, and says so only when asked.
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        db = nullptr;
        why = "the file is read-only";
        return Outcome::Unwritable;
    }
    if (rc == SQLITE_OK)
        rc = rules.prepare(db);
    if (rc == SQLITE_OK && !LaidOutAsCreated(db, rules.create))
        rc = SQLITE_ERROR;
    if (rc == SQLITE_OK) {
        rc = StepOnce(db, rules.probe);
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc == SQLITE_OK)
        return Outcome::Open;
    why = Reason(db, rc);
    bool damaged = (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
    if (damaged && db) {
        // Closing would delete the journal, which may hold what the damaged store lacks: it goes aside with
        // it.
        int keep = 1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    }
    // The file reads, yet its tables are not the ones this store makes: SQLite finds no such table or column.
    bool foreign = readable && (rc & 0xff) == SQLITE_ERROR;
    sqlite3_close(db);
    db = nullptr;
    if (damaged)
        return Outcome::Damaged;
    if (foreign)
        return Outcome::Foreign;
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return Outcome::Busy;
    // Anything but a file (a folder, say) is left alone.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? Outcome::Unwritable : Outcome::Unopenable;
}

// The store as it is on disk, copied into memory; null when it cannot be read.
sqlite3* CopyIntoMemory(const std::filesystem::path& file, const SqliteFileRules& rules) {
    // A folder that cannot be written may still hold a store that can be read only as it is on disk.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        // Each attempt starts from a fresh database, so a copy that broke off halfway leaves
        // nothing in the next.
        sqlite3* db = OpenSqliteMemory(rules.create);
        std::string uri = FileUri(file, query);
        // The URI is understood because OpenSqliteMemory opens with SQLITE_OPEN_URI.
        if (StepOnce(db, "ATTACH DATABASE ? AS source", &uri) == SQLITE_DONE) {
            // The copy reads the file's tables, so its result decides, not that of the attach.
            bool copied = rules.copy(db) == SQLITE_OK;
            Exec(db, "DETACH DATABASE source");
            if (copied)
                return db;
        }
        sqlite3_close(db);
    }
    return nullptr;
}

sqlite3* KeepACopy(const std::filesystem::path& file, const SqliteFileRules& rules,
                   const std::string& trouble) {
    sqlite3* copy = CopyIntoMemory(file, rules);
    Say(rules, trouble, copy ? rules.keptACopy : rules.memoryOnlyEmpty);
    return copy ? copy : OpenSqliteMemory(rules.create);
}

sqlite3* InMemoryOnly(const SqliteFileRules& rules, const std::string& trouble) {
    Say(rules, trouble, rules.memoryOnly);
    return OpenSqliteMemory(rules.create);
}

sqlite3* MoveAside(const std::filesystem::path& file, const SqliteFileRules& rules,
                   const std::string& state) {
    std::filesystem::path aside = rules.asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        return InMemoryOnly(rules, "is " + state + " and cannot be moved aside (" + ec.message() + ")");
    // The journal files belong to the damaged store: beside a new one they would be read into it.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path from = file, to = aside;
        from += side;
        to += side;
        if (std::filesystem::exists(from, ec))
            std::filesystem::rename(from, to, ec);
    }
    Log::Warning(rules.subject + " was " + state + "; moved aside to " + aside.filename().string() + ", " +
                 rules.startedAfresh);
    sqlite3* db = nullptr;
    std::string why;
    if (OpenFile(file, rules, db, why) == Outcome::Open)
        return db;
    return InMemoryOnly(rules, "cannot be opened (" + why + ")");
}

}  // namespace

sqlite3* OpenSqliteFile(const std::filesystem::path& file, const SqliteFileRules& rules) {
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    sqlite3* db = nullptr;
    std::string why;
    switch (OpenFile(file, rules, db, why)) {
        case Outcome::Open:
            return db;
        case Outcome::Damaged:
            return MoveAside(file, rules, "damaged");
        case Outcome::Foreign:
            return MoveAside(file, rules, "not laid out as this game writes it");
        case Outcome::Busy:
            return KeepACopy(file, rules, "is in use by another program (" + why + ")");
        case Outcome::Unwritable:
            return KeepACopy(file, rules, "cannot be written (" + why + ")");
        case Outcome::Unopenable:
            break;
    }
    return InMemoryOnly(rules, "cannot be opened (" + why + ")");
}

// Makes a private store that lasts until its connection is closed.
sqlite3* OpenSqliteMemory(const std::string& create) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    Exec(db, create);
    return db;
}

}  // namespace engine
