/*
 * Checks how ChapterManager passes an achievement on to the social platform. A recording platform
 * takes the place of the real one, and the tests compare the identifiers that reach it. The static
 * sign-in flag of PlayGamesManager decides whether a report goes out, so the tests set it before
 * they unlock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/social/Social.h"
#include "game/services/PlayGamesManager.h"
#include "game/story/ChapterManager.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

/// Notes every report that reaches the social platform.
struct Reports final : engine::SocialPlatform {
    std::vector<std::string> ids;
    void AuthenticateLocalUser(Completion) override {}
    bool LocalUserAuthenticated() const override { return true; }
    // Keeps the identifier and the progress cut to a whole number, so 100.0 is noted as "100", and
    // completes at once with success.
    void ReportProgress(const std::string& id, double progress, Completion done) override {
        ids.push_back(id + " " + std::to_string(static_cast<int>(progress)));
        done(true);
    }
    void ShowAchievementsUI() override {}
};

// The component is loaded disabled and its method is called directly, so the scene needs none of
// the objects a whole chapter has.
struct Unlocks {
    TestEngine e{TestEngine::Files{
        {"build.json", R"({"scenes": ["Capitulo1"]})"},
        {"scenes/Capitulo1.json",
         R"({"objects": [{"name": "Chapter", "components": [{"type": "ChapterManager", "enabled": false}]}]})"}}};
    Reports reports;
    ChapterManager* chapter = nullptr;

    Unlocks() {
        e->GetScenes().LoadScene("Capitulo1");
        e.Frames(1);
        chapter = e->GetScenes().Find("Chapter")->GetComponent<ChapterManager>();
        e->GetSocial().SetActive(&reports);
    }
    // The flag is static and outlives the engine; left true, it would leak the sign-in into the
    // next test.
    ~Unlocks() { PlayGamesManager::isLogged = false; }
};

}  // namespace

TEST(ChapterManagerUnlock, ReportsTheIdentifierWithoutItsSurroundingBlanksAsComplete) {
    Unlocks u;
    PlayGamesManager::isLogged = true;
    u.chapter->UnlockArchivement("  CgkINBnQNxqsHJxvkk \t");
    // An empty identifier sends nothing, which is why the list below holds one entry.
    u.chapter->UnlockArchivement("");
    EXPECT_EQ(u.reports.ids, (std::vector<std::string>{"CgkINBnQNxqsHJxvkk 100"}));
}

// Stories name an achievement as the catalogue does; the service hears its identifier.
TEST(ChapterManagerUnlock, ANameOfTheCatalogueReportsItsIdentifier) {
    Unlocks u;
    u.e.Content().Write("Resources/GameServices/achievements.json",
                        R"({"type": "AchievementCatalog", "achievements": [
                            {"id": "CgkINBnQNxqsHJxvkk", "name": "achievement_teamwork"}]})");
    PlayGamesManager::isLogged = true;
    // A name matches with or without its "achievement_" prefix, and an identifier stays itself.
    // The misspelt "teamwrok" matches nothing and is reported as it was given.
    for (const char* named : {"teamwork", "achievement_teamwork", "CgkINBnQNxqsHJxvkk", "teamwrok"})
        u.chapter->UnlockArchivement(named);
    EXPECT_EQ(u.reports.ids, (std::vector<std::string>{"CgkINBnQNxqsHJxvkk 100", "CgkINBnQNxqsHJxvkk 100",
                                                       "CgkINBnQNxqsHJxvkk 100", "teamwrok 100"}));
}

TEST(ChapterManagerUnlock, AnUnlockBeforeTheSignInEndedIsLostForGood) {
    Unlocks u;
    PlayGamesManager::isLogged = false;
    u.chapter->UnlockArchivement("CgkINBnQNxqsHJxvkk");
    PlayGamesManager::isLogged = true;
    // Frames after the sign-in would give a kept report the chance to go out; none does.
    u.e.Frames(2);
    EXPECT_TRUE(u.reports.ids.empty());
}
