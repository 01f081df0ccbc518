#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "sdk/games/AchievementStore.h"
#include "support/TestEngine.h"

using games::AchievementStore;

TEST(AchievementStore, LivesBesideTheSettingsUnderItsOwnName) {
    EXPECT_EQ(AchievementStore::BesideSettings("/data/velbrin/settings.db"),
              "/data/velbrin/settings.games.db");
}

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
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    engine::Log::Clear();
    AchievementStore store(file);
    EXPECT_EQ(
        engine::Log::Lines(),
        (std::vector<std::string>{"Game services: the achievements store was damaged; moved aside to "
                                  "settings.games.db.damaged, starting with no achievements unlocked"}));
    EXPECT_TRUE(std::filesystem::exists(dir.Root() / "settings.games.db.damaged"));
    EXPECT_TRUE(store.Report("A", 100));
    EXPECT_TRUE(AchievementStore(file).IsUnlocked("A"));
}
