#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace engine {

/// What a store built on an SQLite file tells OpenSqliteFile: its tables and the words of its log lines.
struct SqliteFileRules {
    /// Begins every log line ("Settings file").
    std::string subject;
    /// Ends a line when the file's contents were copied into memory for the run.
    std::string keptACopy;
    /// Ends a line when the store is in memory only.
    std::string memoryOnly;
    /// Ends a line when the file's contents could not be copied into memory either.
    std::string memoryOnlyEmpty;
    /// Ends the line telling that a damaged file went aside.
    std::string startedAfresh;
    std::chrono::milliseconds busyTimeout{2000};
    /// Off for a store deleted at exit, which no crash of the machine can leave half-written for a later run.
    bool synced = true;
    /// Makes the tables of an empty store.
    std::string create;
    /// Makes the tables of a file or brings an older layout up to date; an SQLite result.
    std::function<int(sqlite3*)> prepare;
    /// Reads every table, so that a store SQLite cannot read fails here and not at the first use.
    std::string probe;
    /// Copies the tables of the attached schema "source" into main; an SQLite result.
    std::function<int(sqlite3*)> copy;
    /// Where a damaged file is moved to.
    std::function<std::filesystem::path(const std::filesystem::path&)> asideName;
};

/// Opens or creates the store in file. A damaged file is moved aside with its journal and a fresh one
/// started; a file in use by another program past the busy timeout, or one that cannot be written, is copied
/// into memory for the run; anything else leaves an empty store in memory. Each says so in one log line.
/// Never null.
sqlite3* OpenSqliteFile(const std::filesystem::path& file, const SqliteFileRules& rules);

/// An empty store in memory with the tables made by create.
sqlite3* OpenSqliteMemory(const std::string& create);

}  // namespace engine
