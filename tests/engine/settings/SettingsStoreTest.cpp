/*
 * Runs Settings on real files in temporary folders and checks both what it answers and what it
 * leaves on disk. The tests prepare a file with plain SQLite calls, raw bytes or changed
 * permissions, open it through Settings, and then compare the values, the log lines and the files
 * in the folder. Many of them close the store and open it again, because a store that fell back to
 * memory answers just as well until then. The log is shared by the process, so it is cleared right
 * before the step whose lines are checked.
 */
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/TestEngine.h"

using engine::Settings;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes on.
void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// Compares only the start of a line, because many messages go on with a reason or a generated file
// name.
bool Logged(const std::string& prefix) {
    auto lines = engine::Log::Lines();
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.rfind(prefix, 0) == 0; });
}

int FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    for (auto& entry : fs::directory_iterator(dir))
        n += entry.path().filename().string().rfind(prefix, 0) == 0;
    return n;
}

// Asks SQLite for the type under which the value is stored, which the getters of Settings do not
// show. It opens its own connection, so it also works while a Settings has the file open, and
// gives an empty string when the key is absent.
std::string TypeOf(const fs::path& file, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT typeof(value) FROM entries WHERE key = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    // The text belongs to the statement, so it is copied into the string before the statement is
    // finalized.
    std::string type =
        sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return type;
}

// The store is closed on return, so the caller can then lock the file or change its permissions.
void StoreLanguage(const fs::path& file) {
    Settings s(file);
    s.SetString("lang", "thai");
}

// Root passes every permission check; without its capabilities it meets the folder's mode like any player.
void DropPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the header takes two of these structs, 32 capabilities in each; left at zero,
    // they clear the effective, permitted and inheritable sets.
    __user_cap_data_struct data[2] = {};
    syscall(SYS_capset, &header, data);
}

}  // namespace

TEST(SettingsStore, NumbersAreKeptInTheirOwnTypes) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    {
        // The block closes the store, so the checks after it read the file.
        Settings s(file);
        s.SetInt("shadows", -7);
        s.SetFloat("volume", 0.1f);
        s.SetString("count", "12");
    }
    EXPECT_EQ(TypeOf(file, "shadows"), "integer");
    EXPECT_EQ(TypeOf(file, "volume"), "real");
    EXPECT_EQ(TypeOf(file, "count"), "text");
    Settings s(file);
    EXPECT_EQ(s.GetInt("shadows"), -7);
    // Exact equality is right here: a double holds every float exactly, so 0.1f comes back
    // unchanged.
    EXPECT_EQ(s.GetFloat("volume"), 0.1f);
    // The text "12" is not turned into a number; GetInt gives the caller's default for a value of
    // another type.
    EXPECT_EQ(s.GetInt("count", 5), 5);
}

TEST(SettingsStore, AStoreThatDoesNotWaitForTheDiskStillKeepsItsWrites) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    {
        // The block ends in a normal close, and that is all this test covers; it says nothing
        // about a power loss.
        Settings s(file, Settings::kBusyTimeout, Settings::Flush::Unsynced);
        s.SetInt("shadows", 3);
        s.SetString("name", "Ana");
        s.DeleteKey("name");
        s.SetString("hair", "#FF0000");
    }
    EXPECT_EQ(TypeOf(file, "shadows"), "integer");
    Settings s(file);
    EXPECT_EQ(s.GetInt("shadows"), 3);
    EXPECT_FALSE(s.HasKey("name"));
    EXPECT_EQ(s.GetString("hair"), "#FF0000");
}

TEST(SettingsStore, AStoreOfTheFirstLayoutIsReadAndKept) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // In this layout each value is text and kind tells how to read it: 1 an integer, 2 a float, 3
    // a string. Kind 9 is unknown, so that row is reported and dropped.
    Exec(db,
         "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value TEXT NOT NULL);"
         "INSERT INTO settings VALUES ('lang', 3, 'thai'), ('shadows', 1, '4'), ('volume', 2, '0.25'),"
         "('lang_set', 1, '1'), ('strange', 9, 'xyz');");
    sqlite3_close(db);
    engine::Log::Clear();
    {
        Settings s(file);
        auto all = s.All();
        // Five rows less the unknown one. They come sorted by key, not in the order of insertion:
        // lang, lang_set, shadows, volume.
        ASSERT_EQ(all.size(), 4u);
        EXPECT_EQ(all[0].key, "lang");
        EXPECT_EQ(all[0].kind, Settings::Kind::String);
        EXPECT_EQ(all[3].key, "volume");
        EXPECT_EQ(all[3].value, "0.25");
        EXPECT_TRUE(Logged("Settings: 1 stored entries of an unknown kind cannot be read and are left out"));
    }
    Settings s(file);
    EXPECT_EQ(s.GetString("lang"), "thai");
    EXPECT_EQ(s.GetInt("shadows"), 4);
    EXPECT_EQ(s.GetInt("lang_set"), 1);
    EXPECT_EQ(s.GetFloat("volume"), 0.25f);
    // TypeOf reads the table entries, so this passes only once the old rows have been carried
    // over, with '4' now a real integer.
    EXPECT_EQ(TypeOf(file, "shadows"), "integer");
    EXPECT_FALSE(s.HasKey("strange"));
}

TEST(SettingsStore, ADamagedStoreIsMovedAsideWithItsJournal) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    // Neither file has a valid SQLite header, so the store cannot be read at all.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    std::ofstream(dir.Root() / "store.db-wal", std::ios::binary) << std::string(100, '\x11');
    engine::Log::Clear();
    Settings s(file);
    EXPECT_TRUE(s.All().empty());
    EXPECT_TRUE(Logged("Settings file was damaged; moved aside to store.db.damaged-"));
    // The test wrote only two files; the -shm appears while the store is being opened. All three
    // have to go, so that the new store does not start beside the journal of the old one.
    EXPECT_EQ(FilesStartingWith(dir.Root(), "store.db.damaged-"), 3) << "the store, its -wal and its -shm";
    s.SetString("lang", "thai");
    // The first Settings is still open, so the second can see the value only through the file.
    EXPECT_EQ(Settings(file).GetString("lang"), "thai");
}

TEST(SettingsStore, AStoreThatAnotherProgramHoldsIsLeftIntact) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    StoreLanguage(file);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    // The exclusive transaction keeps other connections from even reading. Its row is never
    // committed, and the ROLLBACK below takes it away.
    Exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO entries VALUES ('held', 1);");
    engine::Log::Clear();
    {
        // A short wait, so that the test does not sit out the default timeout.
        Settings s(file, 20ms);
        EXPECT_TRUE(Logged("Settings file is in use by another program (database is locked); "));
        EXPECT_EQ(engine::Log::Lines().size(), 1u);
        s.SetString("PlayerName", "Ana");
        EXPECT_EQ(s.GetString("PlayerName"), "Ana") << "the run goes on in memory";
    }
    // A locked store is not a damaged one: moving it aside would take the file away from the
    // program that uses it.
    EXPECT_EQ(FilesStartingWith(dir.Root(), "store.db.damaged-"), 0);
    Exec(other, "ROLLBACK");
    sqlite3_close(other);
    Settings s(file);
    EXPECT_EQ(s.GetString("lang"), "thai");
    // What was set while the file was locked lived in memory and ended with that Settings.
    EXPECT_FALSE(s.HasKey("PlayerName"));
}

TEST(SettingsStore, ADirectoryAtThePathIsNotTouched) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    // The folder has content, so the check below would notice if it were removed or moved.
    fs::create_directories(file / "inside");
    engine::Log::Clear();
    Settings s(file);
    EXPECT_TRUE(Logged("Settings file cannot be opened ("));
    EXPECT_FALSE(Logged("Settings file was damaged"));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    // The settings still work for this run, though there is no file behind them.
    s.SetInt("shadows", 2);
    EXPECT_EQ(s.GetInt("shadows"), 2);
}

TEST(SettingsStoreDeathTest, InAReadOnlyFolderTheLogSaysWhatHappened) {
    testing_support::TempContent dir;
    auto folder = dir.Root() / "ro";
    fs::create_directories(folder / "intact");
    fs::create_directories(folder / "damaged");
    StoreLanguage(folder / "intact" / "store.db");
    std::ofstream(folder / "damaged" / "store.db", std::ios::binary) << std::string(4096, '\x5a');
    // Without write permission on the folder, files in it can be read, but none can be created or
    // renamed. That rules out both a journal and moving the damaged store aside.
    for (auto* sub : {"intact", "damaged"})
        fs::permissions(folder / sub, fs::perms::owner_read | fs::perms::owner_exec);
    // In a child, so that dropping root's privileges does not outlive the test.
    EXPECT_EXIT(
        {
            DropPrivileges();
            engine::Log::Clear();
            Settings intact(folder / "intact" / "store.db");
            bool copied = intact.GetString("lang") == "thai" && Logged("Settings file cannot be written (") &&
                          Logged("Settings file cannot be written (") && engine::Log::Lines().size() == 1;
            engine::Log::Clear();
            Settings damaged(folder / "damaged" / "store.db");
            bool told = Logged("Settings file is damaged and cannot be moved aside (") &&
                        !Logged("Settings file was damaged; moved aside");
            for (auto& l : engine::Log::Lines())
                std::cerr << l << "\n";
            std::exit(copied && told ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // The folders get their write permission back, without which an ordinary user could not delete
    // what is in them.
    for (auto* sub : {"intact", "damaged"})
        fs::permissions(folder / sub, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(folder / "damaged" / "store.db"));
}

// Each once counted as a store that cannot be written, so that every later run kept its changes in memory
// only.
TEST(SettingsStore, AStoreOfAnotherLayoutIsMovedAsideAndANewOneKept) {
    // Each is a sound SQLite file that does not fit. The extra NOT NULL column would refuse a row
    // of key and value alone, the second lacks the expected column names, and the third has no
    // kind by which to convert its values.
    const std::pair<const char*, const char*> layouts[] = {
        {"another column",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, value NOT NULL, owner TEXT NOT NULL);"
         "INSERT INTO entries VALUES ('lang', 'thai', 'someone');"},
        {"other names",
         "CREATE TABLE entries (k TEXT PRIMARY KEY, v); INSERT INTO entries VALUES ('lang', 'thai');"},
        {"the first layout with other columns",
         "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT); INSERT INTO settings VALUES ('lang', "
         "'thai');"},
    };
    for (auto [what, layout] : layouts) {
        testing_support::TempContent dir;
        auto file = dir.Root() / "store.db";
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        Exec(db, layout);
        sqlite3_close(db);
        engine::Log::Clear();
        {
            Settings s(file);
            EXPECT_TRUE(Logged(
                "Settings file was not laid out as this game writes it; moved aside to store.db.damaged-"))
                << what;
            EXPECT_EQ(engine::Log::Lines().size(), 1u) << what;
            s.SetString("lang", "spanish");
        }
        // Exactly one file: here no -wal or -shm is moved along with the store.
        EXPECT_EQ(FilesStartingWith(dir.Root(), "store.db.damaged-"), 1) << what;
        engine::Log::Clear();
        EXPECT_EQ(Settings(file).GetString("lang"), "spanish") << what;
        // A silent second opening shows that the new store is accepted and not moved aside again.
        EXPECT_TRUE(engine::Log::Lines().empty()) << what;
    }
}

TEST(SettingsStoreDeathTest, AReadOnlyFileIsUsedAsACopyInMemory) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    StoreLanguage(file);
    // Here only the file is read-only; the folder around it stays writable.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EXIT(
        {
            DropPrivileges();
            engine::Log::Clear();
            Settings s(file);
            s.SetString("lang", "spanish");
            auto lines = engine::Log::Lines();
            for (auto& l : lines)
                std::cerr << l << "\n";
            bool told =
                lines.size() == 1 &&
                lines[0] ==
                    "Settings file cannot be written (the file is read-only); using a copy in memory for "
                    "this run, changes are not kept";
            std::exit(told && s.GetString("lang") == "spanish" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    fs::permissions(file, fs::perms::owner_all);
    // The child changed only its copy in memory, so the file still has the first language.
    EXPECT_EQ(Settings(file).GetString("lang"), "thai");
}
