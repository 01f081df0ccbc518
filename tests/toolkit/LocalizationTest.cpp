#include <gtest/gtest.h>

#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/commands/Say.h"

namespace {

const char* kTable = "id,description,spanish,thai\nl1,,uno,หนึ่ง\n";

std::string ThaiLine(const std::string& flowchartId) {
    testing_support::TestEngine engine(
        {{"story/lang/t.csv", kTable}, {"../outside/pwn.csv", kTable}, {"build.json", "{\"scenes\": []}"}});
    auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    EXPECT_TRUE(f.LoadStory("== Start\n: uno  #l1\n", nullptr).empty());
    f.localizationId = flowchartId;
    toolkit::Localization::SetActiveLanguage("thai");
    toolkit::Localization::Apply(f);
    toolkit::Localization::SetActiveLanguage("");
    return static_cast<toolkit::Say*>(f.Blocks()[0]->CommandList()[0].get())->storyText;
}

TEST(Localization, TheStringTableIsReadOnlyFromTheStorysLanguageFolder) {
    EXPECT_EQ(ThaiLine("t"), "หนึ่ง");
    EXPECT_EQ(ThaiLine("../../../outside/pwn"), "uno") << "a table outside the content folder is not read";
}

}  // namespace
