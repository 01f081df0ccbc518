/*
 * Checks the achievement identifiers compiled into the game against the two places that must agree
 * with them: the service's catalog and the story chapters. The first test needs no files. The
 * others read the content directory by a relative path, so they depend on the working directory.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/scene/Assets.h"
#include "game/services/GPGSIds.h"
#include "sdk/games/AchievementCatalog.h"
#include "support/TestEngine.h"

TEST(GPGSIds, ThirtyOneDistinctIdentifiersOfEighteenLetters) {
    // A set drops duplicates, so a size of 31 proves that the identifiers differ, not merely how
    // many there are.
    std::set<std::string_view> distinct(GPGSIds::All.begin(), GPGSIds::All.end());
    EXPECT_EQ(distinct.size(), 31u);
    for (std::string_view id : GPGSIds::All) {
        EXPECT_EQ(id.size(), 18u) << id;
        // The cast matters because isalpha is undefined for negative char values.
        for (char c : id)
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << id;
    }
    EXPECT_EQ(GPGSIds::All.front(), GPGSIds::achievement_teamwork);
    EXPECT_EQ(GPGSIds::All.back(), GPGSIds::achievement_secret);
}

TEST(GPGSIds, TheServiceDefinesEachInOrderWithATitleAndADescriptionInEveryLanguage) {
    testing_support::TestEngine e({}, {.content = std::filesystem::absolute("content")});
    auto catalog = e->GetAssets().Load<games::AchievementCatalog>(games::AchievementCatalog::kPath);
    ASSERT_TRUE(catalog);
    // Must stop the test on a mismatch, because the loop below indexes both sequences with the
    // same i.
    ASSERT_EQ(catalog->achievements.size(), GPGSIds::All.size());
    for (size_t i = 0; i < GPGSIds::All.size(); ++i) {
        const games::AchievementDefinition& a = catalog->achievements[i];
        // Compares by position, so reordering either the catalog or the constants fails even if
        // the sets match.
        EXPECT_EQ(a.id, GPGSIds::All[i]) << a.name;
        for (const games::AchievementText* t : {&a.title, &a.description})
            for (const std::string* text : {&t->english, &t->spanish, &t->portuguese, &t->thai})
                EXPECT_FALSE(text->empty()) << a.name;
    }
    EXPECT_TRUE(catalog->Find(GPGSIds::achievement_secret)->hidden);
}

TEST(GPGSIds, EveryUnlockInTheChaptersNamesAnAchievementOfTheService) {
    std::set<std::string> unlocked;
    // Captures the run of non-blank characters after the command, which is the identifier the
    // script passes.
    const std::regex call(R"(call\s+ChapterManager\.UnlockArchivement\s+(\S+))");
    for (const auto& entry : std::filesystem::directory_iterator("content/story")) {
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);)
            if (std::smatch m; std::regex_search(line, m, call))
                unlocked.insert(m[1].str());
    }
    std::set<std::string> known(GPGSIds::All.begin(), GPGSIds::All.end());
    // The check runs one way: a chapter may not use an unknown identifier, but an achievement that
    // no chapter unlocks is accepted.
    for (const std::string& id : unlocked)
        EXPECT_TRUE(known.count(id)) << id;
}
