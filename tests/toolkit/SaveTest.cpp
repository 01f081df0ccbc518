/*
 * Checks that a running story can be captured as JSON and restored into another flowchart, that a
 * save which does not fit is refused, and that translated texts can be swapped in and out. The
 * flowcharts all load the same short story, so places and item numbers in one hold for the others.
 * The capture test restores into a flowchart that belongs to a scene, because the resumed line has
 * to reach the say dialog there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StorySave.h"
#include "toolkit/StringTable.h"
#include "toolkit/commands/Say.h"

namespace {

// Start holds four commands at indexes 0 to 3: two assignments, the call and a line. Sub holds two
// lines. Item numbers run on across the blocks, so "uno" is item 5.
const char* kStory =
    "@flowchart t\n@character Lia name=\"Lía\"\n@var n = 0\n@var name = \"\"\n"
    "== Start\n$n = 4\n$name = \"Ana\"\ncall Sub\n: tres\n== Sub\nLia [once]: uno\nLia: dos\n";

TEST(StorySave, TheSameCommandsAndVariablesComeBack) {
    testing_support::TestEngine engine;
    auto* dialog = engine->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
    toolkit::Flowchart a;
    ASSERT_TRUE(a.LoadStory(kStory, nullptr).empty());
    auto& sub = *a.FindBlock("Sub");
    // A story stopped in Sub on its second line, called from Start.
    a.AddVariable("unsaved", 1);
    a.GetVariable("n")->Set(4);
    a.GetVariable("name")->Set(std::string("Ana"));
    static_cast<toolkit::Say*>(sub.CommandList()[0].get())->executionCount = 1;
    // Start stands on the call at index 2. Sub stands on its second line, with Start as caller and
    // 3, the command after the call, as the place to return to.
    a.RestoreBlock(*a.FindBlock("Start"), 2, nullptr, 0, false);
    a.RestoreBlock(sub, 1, a.FindBlock("Start"), 3, false);
    nlohmann::json saved = toolkit::StorySave::Capture(a);
    a.StopAllBlocks();

    // Restored into the scene, whose services the lines it runs again reach.
    auto& b = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    ASSERT_TRUE(b.LoadStory(kStory, nullptr).empty());
    std::string why;
    // A save with an undeclared variable may be accepted or refused, but a refusal has to name
    // that variable. With the entry erased, the next restore must succeed.
    ASSERT_TRUE(toolkit::StorySave::Restore(b, saved, why) || why.find("unsaved") != std::string::npos)
        << why;
    saved["variables"].erase("unsaved");
    ASSERT_TRUE(toolkit::StorySave::Restore(b, saved, why)) << why;
    EXPECT_EQ(b.GetVariable("n")->IntValue(), 4);
    EXPECT_EQ(b.GetVariable("name")->StringValue(), "Ana");
    EXPECT_EQ(static_cast<toolkit::Say*>(b.FindBlock("Sub")->CommandList()[0].get())->executionCount, 1);
    EXPECT_EQ(b.FindBlock("Sub")->Caller(), b.FindBlock("Start"));
    EXPECT_EQ(b.FindBlock("Sub")->ActiveIndex(), 1u);
    EXPECT_EQ(b.FindBlock("Start")->ActiveIndex(), 2u);
    EXPECT_TRUE(dialog->IsWriting());
    EXPECT_EQ(dialog->FullText(), "dos") << "the saved line is written again";
    b.StopAllBlocks();
}

TEST(StorySave, ASaveThatDoesNotFitChangesNothing) {
    toolkit::Flowchart f;
    ASSERT_TRUE(f.LoadStory(kStory, nullptr).empty());
    f.GetVariable("n")->Set(9);
    const char* bad[] = {
        R"({"variables": {"n": "four"}, "states": {}, "blocks": []})",
        R"({"variables": {}, "states": {"99": 1}, "blocks": []})",
        R"({"variables": {}, "states": {}, "blocks": [{"block": "Gone", "index": 0}]})",
        R"({"variables": {}, "states": {}, "blocks": [{"block": "Sub", "index": 7}]})",
        R"([1, 2])",
    };
    // The cases are a string for an integer variable, a state under the key 99, an unknown block,
    // an index past the two commands of Sub, and an array at the top. The value 9 differs from the
    // declared 0 and from the saved one, so both a reset and a partial restore would show.
    for (const char* text : bad) {
        std::string why;
        EXPECT_FALSE(toolkit::StorySave::Restore(f, nlohmann::json::parse(text), why)) << text;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(f.GetVariable("n")->IntValue(), 9);
    }
}

TEST(Localisation, TranslationsReplaceAuthoredTextsAndComeBackOut) {
    toolkit::Flowchart f;
    ASSERT_TRUE(f.LoadStory(kStory, nullptr).empty());
    toolkit::StringTable table;
    std::string why;
    ASSERT_TRUE(table.ReadText("id,description,spanish,thai\nCHAR.Lia,,Lía,ลีอา\nSAY.t.5.Lía,,uno,หนึ่ง\n", why))
        << why;
    // The return type is spelled out because a lambda would otherwise return a copy of the string.
    // An id without a row, or with an empty cell, falls back to the authored text.
    auto translate = [&](const std::string& id, const std::string& authored) -> const std::string& {
        const std::string* t = table.Find(id, "thai");
        return t && !t->empty() ? *t : authored;
    };
    f.ApplyTexts(translate);
    auto& sub = f.FindBlock("Sub")->CommandList();
    EXPECT_EQ(f.FindCharacter("Lia")->nameText, "ลีอา");
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[0].get())->storyText, "หนึ่ง");
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[1].get())->storyText, "dos") << "no translation: authored text";
    // This pass hands back the authored text it is given. Getting "uno" again shows that
    // ApplyTexts passes the original and not the translation set before.
    f.ApplyTexts(
        [](const std::string&, const std::string& authored) -> const std::string& { return authored; });
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[0].get())->storyText, "uno");
    EXPECT_EQ(f.FindCharacter("Lia")->nameText, "Lía");
}

}  // namespace
