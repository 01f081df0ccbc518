#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "sdk/ads/AdNetwork.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"

using testing_support::TestEngine;

namespace {

// The story comes first, as in the chapters, so it reads its globals before the outcomes move.
const char* kChapter = R"({"objects": [
  {"name": "Story", "components": [{"type": "Flowchart", "source": "story/t.story", "runOnStart": false}]},
  {"name": "Chapter", "components": [{"type": "ChapterManager"}]}
]})";

const char* kStory = R"(@var global BandName = ""
@var global FestivalSlot = false
@var global CloseToAdriana = 0
@var global Instrument = ""
@var global Teamwork = false
== Inicio
$Teamwork = true
)";

}  // namespace

TEST(StoredOutcomes, OutcomesKeptByEarlierBuildsBecomeTheStorysGlobals) {
    TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Capitulo2"]})"},
                                   {"scenes/Capitulo2.json", kChapter},
                                   {"story/t.story", kStory}}};
    ads::AdNetwork::Get().Configure({});
    engine::Settings& store = e->GetSettings();
    store.SetString("story.BandName", R"("Los \"Faros\"")");
    store.SetString("story.FestivalSlot", "true");
    store.SetString("story.CloseToAdriana", "2");
    // A value the new build has written already wins over the old one.
    store.SetString("story.Instrument", R"("drums")");
    store.SetString("story_Instrument", "guitar");
    store.SetString("story.Broken", "not a literal");

    e->GetScenes().LoadScene("Capitulo2");
    e.Frames(2);

    auto* story = e->GetScenes().Find("Story")->GetComponent<toolkit::Flowchart>();
    EXPECT_EQ(story->GetVariable("BandName")->StringValue(), R"(Los "Faros")");
    EXPECT_TRUE(story->GetVariable("FestivalSlot")->BoolValue());
    EXPECT_EQ(story->GetVariable("CloseToAdriana")->IntValue(), 2);
    EXPECT_EQ(story->GetVariable("Instrument")->StringValue(), "guitar");
    EXPECT_FALSE(story->GetVariable("Teamwork")->BoolValue());

    EXPECT_EQ(store.GetInt("story_FestivalSlot"), 1);
    EXPECT_EQ(store.GetInt("story_CloseToAdriana"), 2);
    for (const char* moved :
         {"story.BandName", "story.FestivalSlot", "story.CloseToAdriana", "story.Instrument"})
        EXPECT_FALSE(store.HasKey(moved)) << moved;
    EXPECT_EQ(store.GetString("story.Broken"), "not a literal");

    // Once moved, the story's own changes are what the store keeps.
    story->ExecuteBlock("Inicio");
    e.Frames(1);
    EXPECT_EQ(store.GetInt("story_Teamwork"), 1);
    EXPECT_EQ(store.GetString("story_BandName"), R"(Los "Faros")");
}
