/*
 * Checks how story texts and toolkit labels are swapped for another language and what stands in
 * when a translation is missing. Some tests go through an engine with files on disk, others feed a
 * StringTable straight to a Flowchart or read the labels that ship with the content.
 */
#include <gtest/gtest.h>

#include "engine/scene/Assets.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"
#include "toolkit/ToolkitLabels.h"
#include "toolkit/commands/Say.h"

namespace {

const char* kTable = "id,description,spanish,thai\nl1,,uno,หนึ่ง\n";

// Loads a story whose one line carries the id l1, applies the table named by flowchartId and
// returns the line's text. The second table lies outside the content folder: from story/lang,
// "../../../outside/pwn" leads exactly to it. The file therefore exists, and getting "uno" back
// means it was refused, not missed.
std::string ThaiLine(const std::string& flowchartId) {
    testing_support::TestEngine engine(
        {{"story/lang/t.csv", kTable}, {"../outside/pwn.csv", kTable}, {"build.json", "{\"scenes\": []}"}});
    auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    EXPECT_TRUE(f.LoadStory("== Start\n: uno  #l1\n", nullptr).empty());
    f.localizationId = flowchartId;
    toolkit::Localization::SetActiveLanguage(engine->GetServices(), "thai");
    toolkit::Localization::Apply(f);
    // The cast relies on the block's first command being a Say, as the script above makes it.
    return static_cast<toolkit::Say*>(f.Blocks()[0]->CommandList()[0].get())->storyText;
}

TEST(Localization, TheStringTableIsReadOnlyFromTheStorysLanguageFolder) {
    EXPECT_EQ(ThaiLine("t"), "หนึ่ง");
    EXPECT_EQ(ThaiLine("../../../outside/pwn"), "uno") << "a table outside the content folder is not read";
}

const char* kStory =
    "@flowchart t\n@character Lia name=\"Lía\"\n@var n = 0\n@var name = \"\"\n"
    "== Start\n$n = 4\n$name = \"Ana\"\ncall Sub\n: tres\n== Sub\nLia [once]: uno\nLia: dos\n";

TEST(Localisation, TranslationsReplaceAuthoredTextsAndComeBackOut) {
    toolkit::Flowchart f;
    ASSERT_TRUE(f.LoadStory(kStory, nullptr).empty());
    toolkit::StringTable table;
    std::string why;
    // The key with 5 reaches the first line of Sub: Start holds four commands, so that line is the
    // fifth.
    ASSERT_TRUE(table.ReadText("id,description,spanish,thai\nCHAR.Lia,,Lía,ลีอา\nSAY.t.5.Lía,,uno,หนึ่ง\n", why))
        << why;
    // Hands back a reference to the table's text or to the authored one, so the table must live
    // through ApplyTexts. An empty cell counts as no translation.
    auto translate = [&](const std::string& id, const std::string& authored) -> const std::string& {
        const std::string* t = table.Find(id, "thai");
        return t && !t->empty() ? *t : authored;
    };
    f.ApplyTexts(translate);
    auto& sub = f.FindBlock("Sub")->CommandList();
    EXPECT_EQ(f.FindCharacter("Lia")->nameText, "ลีอา");
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[0].get())->storyText, "หนึ่ง");
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[1].get())->storyText, "dos") << "no translation: authored text";
    // Returning the authored text undoes the translation, which works because the flowchart passes
    // in the original and not the text now showing.
    f.ApplyTexts(
        [](const std::string&, const std::string& authored) -> const std::string& { return authored; });
    EXPECT_EQ(static_cast<toolkit::Say*>(sub[0].get())->storyText, "uno");
    EXPECT_EQ(f.FindCharacter("Lia")->nameText, "Lía");
}

TEST(Localisation, ClosingAPanelAndASettingBeingOffReadDifferentlyInEveryLanguage) {
    toolkit::StringTable labels;
    std::string why;
    // Read from a path relative to the working directory, so the tests must run where content/ is
    // found.
    ASSERT_TRUE(labels.Read(std::string("content/") + toolkit::kToolkitLabelsPath, why)) << why;
    for (const char* language : toolkit::Localization::kLanguages) {
        const std::string *close = labels.Find("close", language), *off = labels.Find("off", language);
        ASSERT_TRUE(close && off) << language;
        EXPECT_NE(*close, *off) << language;
    }
}

}  // namespace

namespace {

// The toolkit's own labels come from the content's table, not from the program: a table of one's own shows.
TEST(ToolkitLabels, AreReadFromTheContentsLabelTable) {
    // The Thai cell of "save" is empty on purpose. The label then comes from the Spanish column,
    // "Guardar ya", although an English text exists.
    testing_support::TestEngine engine(testing_support::TestEngine::Files{
        {"Resources/Toolkit/labels.csv",
         "id,description,spanish,english,thai\nsave,,Guardar ya,Save now,\n"}});
    auto label = [&](const char* language, const char* key) {
        toolkit::Localization::SetActiveLanguage(engine->GetServices(), language);
        return toolkit::Localization::Label(engine->GetServices(), key);
    };
    EXPECT_EQ(label("english", "save"), "Save now");
    EXPECT_EQ(label("thai", "save"), "Guardar ya") << "a missing translation shows the authored label";
    EXPECT_EQ(label("english", "load"), "load") << "a missing label shows its key";
}

}  // namespace
