/*
 * Runs one SQL statement from preparation to finalisation. Parameters go in through chained Bind
 * calls, Step or Row advances the statement, and the column readers look at the row it stands on.
 * The latest result is kept, so an error stays readable through Result.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A prepared statement with bound parameters, finalised when it goes; a statement that did not prepare
/// steps to its error.
class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, const std::string& sql) {
        rc_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(stmt_); }
    SqliteStatement& Bind(int i, std::string_view text) {
        // SQLite copies the text, so a temporary may be passed. A view with null data binds NULL,
        // not an empty string.
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    SqliteStatement& Bind(int i, int64_t value) {
        sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    SqliteStatement& Bind(int i, double value) {
        sqlite3_bind_double(stmt_, i, value);
        return *this;
    }
    bool Row() { return Step() == SQLITE_ROW; }
    /// SQLITE_ROW, SQLITE_DONE or the error.
    int Step() {
        // Stops for good once the statement is done: stepping a finished statement starts it over,
        // and an insert would run twice.
        if (rc_ == SQLITE_OK || rc_ == SQLITE_ROW)
            rc_ = sqlite3_step(stmt_);
        return rc_;
    }
    int Result() const { return rc_; }
    std::string Text(int col) const {
        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        // The length is asked for after the text, since reading the text may convert the value. It
        // keeps embedded zeros.
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }
    int Type(int col) const { return sqlite3_column_type(stmt_, col); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

}  // namespace engine
