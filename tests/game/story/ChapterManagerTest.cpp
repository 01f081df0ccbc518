/*
 * Starts a small chapter scene on a test engine and checks what ChapterManager does while it opens
 * and when its methods are called. Settings go in before the scene loads, because the manager
 * takes its cached name and language code while the scene starts. After two frames the tests read
 * its fields, the Text and Canvas it drives, and the log lines of the ads. The last test builds
 * its own engine so it can compare the stored settings before and after the opening.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/story/ChapterManager.h"
#include "sdk/ads/AdNetwork.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The Canvas begins disabled so that a test can see the opening switch it on. ChapterManager
// refers to the other objects by name ("Ads", "Name"), so renaming one here means renaming its
// reference too.
const char* kChapter = R"({"objects": [
  {"name": "Story", "components": [{"type": "StoryManager"}]},
  {"name": "SaveMenu", "components": [{"type": "Canvas", "enabled": false}]},
  {"name": "ToolkitManager"},
  {"name": "Ads", "components": [{"type": "AdsManager"}]},
  {"name": "Name", "components": [{"type": "Text"}]},
  {"name": "Chapter", "components": [{"type": "ChapterManager", "AdsManager": "Ads", "user": "Name"}]}
]})";

struct Chapter {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Capitulo1"]})"},
                                   {"scenes/Capitulo1.json", kChapter}}};

    // An argument left out keeps its key unset in the settings, which is a different case from a
    // stored value.
    explicit Chapter(std::optional<std::string> name = std::nullopt,
                     std::optional<std::string> lang = std::nullopt) {
        // The ad network is reached through a global accessor and is not part of the test engine,
        // so each fixture configures it again.
        ads::AdNetwork::Get().Configure({});
        if (name)
            e->GetSettings().SetString("PlayerName", *name);
        if (lang)
            e->GetSettings().SetString("lang", *lang);
        e->GetScenes().LoadScene("Capitulo1");
        e.Frames(2);
    }
    // Looks the component up on each call, so it gives the new one after the scene has been
    // started again.
    ChapterManager& Manager() { return *e->GetScenes().Find("Chapter")->GetComponent<ChapterManager>(); }
    std::string Label() { return e->GetScenes().Find("Name")->GetComponent<engine::Text>()->text; }
};

}  // namespace

// An unset language and "spanish" both give the empty code. The match is exact: "Spanish" with a
// capital passes through unchanged.
TEST(ChapterManager, TheLanguageCodeIsEmptyForTheAuthoredLanguageOnly) {
    struct Case {
        std::optional<std::string> stored;
        std::string code;
    } cases[] = {{"spanish", ""},
                 {std::nullopt, ""},
                 {"english", "english"},
                 {"Spanish", "Spanish"},
                 {"thai", "thai"}};
    for (const Case& c : cases) {
        Chapter chapter(std::nullopt, c.stored);
        SCOPED_TRACE(c.stored.value_or("(none)"));
        EXPECT_EQ(chapter.Manager().languaje, c.code);
        EXPECT_EQ(chapter.Manager().GetLanguajeCode(), c.code);
    }
}

TEST(ChapterManager, TheSceneOpensWithThePlayersNameAnAdLoadingAndTheSaveMenuShown) {
    Chapter c("Mali", "thai");
    EXPECT_EQ(c.Manager().username, "Mali");
    EXPECT_EQ(c.Label(), "Mali");
    EXPECT_TRUE(c.e->GetScenes().Find("SaveMenu")->GetComponent<engine::Canvas>()->Enabled());
    // Drops the lines logged during the opening, so that only the end of the ad's load is
    // compared.
    engine::Log::Clear();
    c.e.Frames(30);
    EXPECT_EQ(engine::Log::Lines(), std::vector<std::string>{"Interstitial ad loaded."});
}

TEST(ChapterManager, TheCachedNameStaysWhileGetUserNameReadsAfresh) {
    Chapter c;
    EXPECT_EQ(c.Manager().username, "");
    EXPECT_EQ(c.Label(), "");
    // Both settings change after the opening: the username field keeps its old empty value, while
    // the two getters see the new ones.
    c.e->GetSettings().SetString("PlayerName", "Ana");
    c.e->GetSettings().SetString("lang", "portuguese");
    EXPECT_EQ(c.Manager().username, "");
    EXPECT_EQ(c.Manager().GetUserName(), "Ana");
    EXPECT_EQ(c.Manager().GetLanguajeCode(), "portuguese");
}

TEST(ChapterManager, ShowInsertialWithoutALoadedAdStartsTheNextLoadAtOnce) {
    Chapter c;
    engine::Log::Clear();
    c.Manager().ShowInsertial();
    c.e.Frames(30);
    EXPECT_EQ(engine::Log::Lines(),
              (std::vector<std::string>{"SHOW ADS",
                                        "Interstitial is not ready yet +no interstitial ad has been loaded",
                                        "Interstitial ad loaded.", "Interstitial ad loaded."}))
        << "the load of the scene's start and the one right after the show";
}

TEST(ChapterManager, ChangeSceneToTheCurrentSceneStartsItAgain) {
    Chapter c("Mali");
    ChapterManager* before = &c.Manager();
    // Marks the running instance; a freshly loaded scene has the flag false again, which proves
    // the restart although the scene's name stays the same.
    before->isTalking = true;
    before->ChangeScene("Capitulo1");
    c.e.Frames(1);
    EXPECT_FALSE(c.Manager().isTalking);
    EXPECT_EQ(c.e->GetScenes().ActiveScene()->Name(), "Capitulo1");
}

// The chapter reads the player's settings and never writes them, whatever earlier builds left there.
TEST(ChapterManager, OpeningAChapterWritesNoSetting) {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Capitulo1"]})"},
                                   {"scenes/Capitulo1.json", kChapter}}};
    engine::Settings& store = e->GetSettings();
    store.SetString("story.BandName", "Marea Alta");
    store.SetString("save_datachapter1", R"({"story": 1, "scene": "Capitulo1", "flowcharts": []})");
    // Turns each entry into "key value", so an added, removed or changed setting makes the two
    // lists differ.
    auto all = [&] {
        std::vector<std::string> lines;
        for (auto& entry : store.All())
            lines.push_back(entry.key + " " + entry.value);
        return lines;
    };
    auto before = all();
    e->GetScenes().LoadScene("Capitulo1");
    e.Frames(2);
    EXPECT_EQ(all(), before);
}
