/*
 * Loads a save written in the first format into a story and checks that it resumes at the right
 * line with its variables and line counts. StoryState::Read parses the text, and Apply puts one
 * flowchart's saved state onto a live flowchart that already has its story. The state is then
 * captured, written, read and applied again, and must give the same line and count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryState.h"
#include "toolkit/commands/Say.h"

namespace {

// A save the first save format wrote (the sample chapter, after twelve knots), with the sample as it was
// then: saves players already have keep loading.
const char* kFirstFormat =
    R"JSON({"flowcharts":[{"blocks":[{"block":"Start","caller":"","index":20,"resume":0}],"id":"demo","states":{"14":1,"16":1,"18":1,"4":1,"5":1,"6":1,"8":1,"9":1},"variables":{"PlayerName":"Mali","kiteName":"Pez Luna","knots":12,"lang":"","runs":0,"tail":"blue","wind":0.0,"wish":false}}],"history":[{"choice":false,"name":"","text":"La colina de Velbrin, una tarde de viento."},{"choice":false,"name":"Mira","text":"¡Mali! ¡Viniste! Llegas justo a tiempo."},{"choice":false,"name":"Mira","text":"Terminé mi cometa anoche. Solo le falta un nombre."},{"choice":false,"name":"Mira","text":"«Pez Luna»... ¡Me encanta!"},{"choice":false,"name":"Mira","text":"¿Qué cola le ponemos?"},{"choice":true,"name":"","text":"La cinta azul, como el cielo."},{"choice":false,"name":"Mira","text":"Azul... casi invisible. ¡Una cometa secreta!"},{"choice":false,"name":"Mira","text":"¿Cuántos nudos le hago al hilo? Dicen que cada nudo trae un poco de suerte."}],"scene":"StoryDemo","story":1})JSON";

TEST(StoryStateFormats, ASaveOfTheFirstFormatLoadsAtItsLine) {
    testing_support::TestEngine engine;
    engine->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
    auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    // Keeps the block from starting by itself, so its position can only come from Apply.
    f.runOnStart = false;
    // The path is relative, so the test has to run from the directory that holds the tests folder.
    std::ifstream in("tests/game/story/fixtures/demo.story");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(f.LoadStory(text.str(), nullptr).empty());

    std::string why;
    auto state = toolkit::StoryState::Read(kFirstFormat, why);
    ASSERT_TRUE(state) << why;
    EXPECT_EQ(state->scene, "StoryDemo");
    // Choices are kept in the history beside the spoken lines: seven lines and one choice make
    // eight.
    EXPECT_EQ(state->history.size(), 8u);
    ASSERT_TRUE(state->Find("demo"));
    // Exact is the strictest result to ask for; why carries the reason when the state doesn't fit.
    ASSERT_EQ(toolkit::StoryState::Apply(*state->Find("demo"), f, why), toolkit::StoryState::Fit::Exact)
        << why;
    // The old save gives the place as index 20, while the story names its lines by identifier, so
    // this checks that the one led to the other.
    EXPECT_EQ(f.FindBlock("Start")->ActiveCommand()->LineId(), "demo.011");
    EXPECT_EQ(f.GetVariable("knots")->IntValue(), 12);
    EXPECT_EQ(f.GetVariable("tail")->StringValue(), "blue");
    EXPECT_EQ(f.GetVariable("kiteName")->StringValue(), "Pez Luna");
    auto& start = f.FindBlock("Start")->CommandList();
    // Returns how often the line with this identifier was shown, or -1 when there is none, so a
    // wrong identifier can't pass for a count of 0. The cast is unchecked: the identifier must
    // belong to a Say command.
    auto count = [&](std::string_view id) {
        for (auto& c : start)
            if (c->LineId() == id)
                return static_cast<toolkit::Say*>(c.get())->executionCount;
        return -1;
    };
    EXPECT_EQ(count("demo.009"), 1) << "the blue ribbon's line was shown";
    EXPECT_EQ(count("demo.007"), 0) << "the red one's was not";

    // Written again, it is today's format and comes back the same.
    toolkit::StoryState again{.scene = state->scene, .flowcharts = {toolkit::StoryState::Capture(f)}};
    // Only the scene and the flowchart are carried over here, so the history is not part of what
    // is compared.
    auto reread = toolkit::StoryState::Read(again.Write(), why);
    ASSERT_TRUE(reread) << why;
    // Apply has already left the block active at its line. Stopping it first means that the
    // position checked below comes from the second save.
    f.StopAllBlocks();
    ASSERT_EQ(toolkit::StoryState::Apply(*reread->Find("demo"), f, why), toolkit::StoryState::Fit::Exact)
        << why;
    EXPECT_EQ(f.FindBlock("Start")->ActiveCommand()->LineId(), "demo.011");
    EXPECT_EQ(count("demo.009"), 1);
}

}  // namespace
