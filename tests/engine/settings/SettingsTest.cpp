/*
 * These tests run the settings store against a real file in a temporary directory. The first
 * writes through one store and reads through a second on the same file, so what it sees has gone
 * through the disk. The other starts from a garbage file and expects an empty store that still
 * takes values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "support/TestEngine.h"

using engine::Settings;

TEST(Settings, ValuesPersistAndWrongTypesReadAsDefaults) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    {
        // The scope destroys this store before the next one opens the same file.
        Settings s(file);
        s.SetInt("shadows", 3);
        s.SetFloat("volume", 0.25f);
        s.SetString("PlayerName", "Ana'; DROP TABLE settings; --");
        // A key holds one value of one type: the text replaces 3, then the integer 4 replaces the
        // text.
        s.SetString("shadows", "now a text");
        s.SetInt("shadows", 4);
    }
    Settings s(file);
    EXPECT_EQ(s.GetInt("shadows"), 4);
    EXPECT_EQ(s.GetString("shadows", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_EQ(s.GetInt("volume", -1), -1);
    EXPECT_EQ(s.GetString("PlayerName"), "Ana'; DROP TABLE settings; --");
    EXPECT_FALSE(s.HasKey("missing"));
    s.DeleteKey("volume");
    auto all = s.All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "PlayerName");
    EXPECT_EQ(all[1].key, "shadows");
    EXPECT_EQ(all[1].value, "4");
}

TEST(Settings, DamagedFileIsMovedAsideAndPlayGoesOnEmpty) {
    testing_support::TempContent dir;
    auto file = dir.Root() / "store.db";
    // The temporary stream closes at the end of this statement, so all 4096 bytes are written
    // before the store opens.
    std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    engine::Log::Clear();
    Settings s(file);
    EXPECT_TRUE(s.All().empty());
    s.SetString("lang", "thai");
    EXPECT_EQ(s.GetString("lang"), "thai");
    auto lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](auto& l) {
        return l.rfind("Settings file was damaged; moved aside to", 0) == 0;
    }));
    int aside = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.Root()))
        aside += entry.path().filename().string().rfind("store.db.damaged-", 0) == 0;
    EXPECT_EQ(aside, 1);
}
