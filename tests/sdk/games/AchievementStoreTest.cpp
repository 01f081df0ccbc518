/*
 * Checks a store that keeps achievement progress in an SQLite file, both in normal use and when
 * the file is damaged, locked or blocked by a folder. Each test works in its own temporary folder,
 * and the failure tests prepare the bad state before the store is opened. In each failure tested,
 * the store still accepts progress for the current run.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/core/Log.h"
#include "sdk/games/AchievementStore.h"
#include "support/TestEngine.h"

using games::AchievementStore;

TEST(AchievementStore, LivesBesideTheSettingsUnderItsOwnName) {
    EXPECT_EQ(AchievementStore::BesideSettings("/data/velbrin/settings.db"),
              "/data/velbrin/settings.games.db");
}

// Report answers true only for the call that unlocks: 100 does so once for A, and 99.5 is not
// enough for B. Values above 100 count as complete, so 250 unlocks B. The inner scope closes the
// first store, so what the second one knows comes from the file.
TEST(AchievementStore, ProgressSurvivesReopeningAndNeverGoesBack) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "settings.games.db";
    {
        AchievementStore store(file);
        EXPECT_FALSE(store.Report("A", 50));
        EXPECT_TRUE(store.Report("A", 100));
        EXPECT_FALSE(store.Report("A", 100));
        EXPECT_FALSE(store.Report("B", 99.5));
        EXPECT_FALSE(store.Report("B", 10));
    }
    AchievementStore reopened(file);
    EXPECT_TRUE(reopened.IsUnlocked("A"));
    EXPECT_FALSE(reopened.IsUnlocked("B"));
    EXPECT_TRUE(reopened.Report("B", 250));
    EXPECT_EQ(reopened.Unlocked(), (std::set<std::string>{"A", "B"}));
}

TEST(AchievementStore, ADamagedFileIsMovedAsideWithOneLogLineAndPlayGoesOn) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "settings.games.db";
    // 4096 bytes of x lack the header SQLite expects, so the file is not a database.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    engine::Log::Clear();
    AchievementStore store(file);
    EXPECT_EQ(
        engine::Log::Lines(),
        (std::vector<std::string>{"Game services: the achievements store was damaged; moved aside to "
                                  "settings.games.db.damaged, starting with no achievements unlocked"}));
    EXPECT_TRUE(std::filesystem::exists(dir.Root() / "settings.games.db.damaged"));
    EXPECT_TRUE(store.Report("A", 100));
    // Opens the file a second time to show that the replacement store really writes to disk.
    EXPECT_TRUE(AchievementStore(file).IsUnlocked("A"));
}

// A folder is not treated as a damaged store: nothing is moved, and achievements are held in
// memory only.
TEST(AchievementStore, AFolderAtThePathIsLeftAloneAndProgressIsKeptForTheRun) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "settings.games.db";
    std::filesystem::create_directories(file / "inside");
    engine::Log::Clear();
    AchievementStore store(file);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0].rfind("Game services: the achievements store cannot be opened (", 0),
              0u);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_TRUE(store.Report("A", 100));
    EXPECT_TRUE(store.IsUnlocked("A"));
}

TEST(AchievementStore, ADamagedStoreGoesAsideWithItsJournal) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "settings.games.db";
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    // SQLite looks for a write-ahead log by the database's name, so one left behind would be taken
    // for the new store's.
    std::ofstream(dir.Root() / "settings.games.db-wal", std::ios::binary) << "journal";
    AchievementStore store(file);
    EXPECT_TRUE(std::filesystem::exists(dir.Root() / "settings.games.db.damaged-wal"));
    EXPECT_TRUE(store.Report("A", 100));
}

TEST(AchievementStore, AStoreInUseByAnotherProgramIsLeftInPlace) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "settings.games.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction holds the lock while the store tries to open; the 10 ms wait keeps
    // the test short.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE t (x); BEGIN EXCLUSIVE; INSERT INTO t VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    engine::Log::Clear();
    {
        AchievementStore store(file, std::chrono::milliseconds(10));
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_NE(engine::Log::Lines()[0].find("is in use by another program"), std::string::npos);
        EXPECT_TRUE(store.Report("A", 100));
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(dir.Root() / "settings.games.db.damaged"));
    // The achievement was reported during the lock and never reached the file, so it is gone with
    // that store.
    EXPECT_FALSE(AchievementStore(file).IsUnlocked("A"));
}
