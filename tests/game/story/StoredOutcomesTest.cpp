/*
 * Checks how outcomes and saved games from earlier builds are carried over to the present form.
 * Old outcomes lie under "story." keys as quoted or bare literals; the new ones lie under "story_"
 * keys as plain strings and integers. The first test lets a chapter scene do the move and looks at
 * the running story and the store; the second calls MoveStoredOutcomes on saves alone and checks
 * that positions and variables are adapted once, not twice.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/story/StoredOutcomes.h"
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

// The default gives each global its type, which decides how it is stored: true is kept as the
// integer 1. Teamwork has no old value in the store, so it shows what happens to an untouched
// global.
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
    // Cannot be read as a value, so it has to stay under its old key, unchanged.
    store.SetString("story.Broken", "not a literal");

    // Nothing here calls the move directly; loading the chapter brings it about.
    e->GetScenes().LoadScene("Capitulo2");
    e.Frames(2);

    auto* story = e->GetScenes().Find("Story")->GetComponent<toolkit::Flowchart>();
    // The old literal carries quotes and escapes, which are resolved on the way. As the story had
    // read its globals before the move, this also shows that the new values reach a story already
    // loaded.
    EXPECT_EQ(story->GetVariable("BandName")->StringValue(), R"(Los "Faros")");
    EXPECT_TRUE(story->GetVariable("FestivalSlot")->BoolValue());
    EXPECT_EQ(story->GetVariable("CloseToAdriana")->IntValue(), 2);
    EXPECT_EQ(story->GetVariable("Instrument")->StringValue(), "guitar");
    // No old outcome exists, so the default stands.
    EXPECT_FALSE(story->GetVariable("Teamwork")->BoolValue());

    EXPECT_EQ(store.GetInt("story_FestivalSlot"), 1);
    EXPECT_EQ(store.GetInt("story_CloseToAdriana"), 2);
    // The old keys go away once moved, including that of Instrument, whose old value lost to the
    // newer one.
    for (const char* moved :
         {"story.BandName", "story.FestivalSlot", "story.CloseToAdriana", "story.Instrument"})
        EXPECT_FALSE(store.HasKey(moved)) << moved;
    EXPECT_EQ(store.GetString("story.Broken"), "not a literal");

    // Once moved, the story's own changes are what the store keeps.
    story->ExecuteBlock("Inicio");
    // The block needs a frame to run before its change shows in the store.
    e.Frames(1);
    EXPECT_EQ(store.GetInt("story_Teamwork"), 1);
    EXPECT_EQ(store.GetString("story_BandName"), R"(Los "Faros")");
}

// A game saved by an earlier build in the middle of chapter 3, where Mateo had come back and Adriana had
// grown closer: it goes on from the same command, and the stored outcomes stay as chapter 2 left them.
TEST(StoredOutcomes, GamesSavedByEarlierBuildsFitTheChaptersOpening) {
    // No files or scenes are needed, since the move works on the settings alone.
    TestEngine e;
    engine::Settings& store = e->GetSettings();
    store.SetString("story.CloseToAdriana", "1");
    store.SetString("story.MateoInBand", "false");
    store.SetString("save_datachapter3", R"({"story": 1, "scene": "Capitulo3", "history": [], "flowcharts": [
        {"id": "c3", "variables": {"CloseToAdriana": 2, "MateoInBand": true, "LastKiss": false},
         "states": {"1": 1, "10": 1, "186": 2},
         "blocks": [{"block": "Inicio", "index": 12, "caller": "", "resume": 0},
                    {"block": "AskBandName", "index": 3, "caller": "Inicio", "resume": 11}]},
        {"id": "other", "variables": {}, "states": {"10": 1}, "blocks": []}]})");
    store.SetString("save_datachapter2", R"({"story": 1, "scene": "Capitulo2", "history": [], "flowcharts": [
        {"id": "c2", "variables": {}, "states": {"8": 1}, "blocks": [{"block": "Celos", "index": 4}]}]})");

    EXPECT_TRUE(MoveStoredOutcomes(store));

    // Parses the stored text anew on each call, so it shows what was really written back.
    auto saved = [&](const char* key) { return nlohmann::json::parse(store.GetString(key)); };
    nlohmann::json c3 = saved("save_datachapter3")["flowcharts"][0];
    // Command numbers past the changed opening drop by 4: 10 becomes 6 and 186 becomes 182, while
    // 1 lies before it and stays.
    EXPECT_EQ(c3["states"], nlohmann::json::parse(R"({"1": 1, "6": 1, "182": 2})"));
    // Inicio lost the same four commands, so its position 12 becomes 8.
    EXPECT_EQ(c3["blocks"][0]["index"], 8);
    // Positions in AskBandName are unaffected, but its resume point lies in the caller, Inicio,
    // and so moves from 11 to 7.
    EXPECT_EQ(c3["blocks"][1]["index"], 3);
    EXPECT_EQ(c3["blocks"][1]["resume"], 7);
    // The values from mid-chapter move to the names Closeness and MateoPlays, while the old names
    // take the stored outcomes, 1 and false. LastKiss is not part of this and stays.
    EXPECT_EQ(c3["variables"], nlohmann::json::parse(R"({"CloseToAdriana": 1, "MateoInBand": false,
        "Closeness": 2, "MateoPlays": true, "LastKiss": false})"));
    // A flowchart with another id keeps its numbers, even the 10 that was shifted above.
    EXPECT_EQ(saved("save_datachapter3")["flowcharts"][1]["states"], nlohmann::json::parse(R"({"10": 1})"));
    nlohmann::json c2 = saved("save_datachapter2")["flowcharts"][0];
    // Chapter 2 has its own shift, 3 here: 8 becomes 5. The position inside Celos does not move.
    EXPECT_EQ(c2["states"], nlohmann::json::parse(R"({"5": 1})"));
    EXPECT_EQ(c2["blocks"][0]["index"], 4);

    // Saves written from here on already fit.
    std::string fitted = store.GetString("save_datachapter3");
    // False means nothing was left to move. A second shift would turn position 8 into 4 and resume
    // the game at the wrong command.
    EXPECT_FALSE(MoveStoredOutcomes(store));
    EXPECT_EQ(store.GetString("save_datachapter3"), fitted);
}
