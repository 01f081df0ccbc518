/*
 * Plays a short story with a say dialog, a menu, a stage and a background object, then steps it
 * back and checks that the world matches the line it returns to. The Story fixture builds the
 * scene and starts the block, and its helpers advance lines and take choices as a player would.
 * The first test goes back across a choice and takes the other one; the second shows that a
 * checkpoint cannot be crossed.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MenuDialog.h"
#include "toolkit/SayDialog.h"
#include "toolkit/Stage.h"

namespace {

// The changes sit between the lines so that each line has its own state. At l1 Lia is shown, n is
// 0 and Bg is off, at l2 n is 1 and Bg is on, and at l3 n is 2 with both Lia and Bg gone.
const char* kStory = R"(@character Lia name="Lía"
@var n = 0
== Start
@show Lia
: uno  #l1
$n = 1
@active Bg true
: dos  #l2
? ¿Sí?  #q
  * A  #a
      $n = 2
      @hide Lia fade=0
      @active Bg false
      : tres  #l3
  * B  #b
      : cuatro  #l4
@checkpoint
: cinco  #l5
)";

struct Story {
    testing_support::TestEngine e;
    toolkit::Flowchart* flowchart;
    toolkit::SayDialog* dialog;
    toolkit::MenuDialog* menu;
    engine::SceneObject* background;

    Story() {
        dialog = e->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
        auto& menuObject = e->GetScenes().CreateObject("MenuDialog");
        menu = menuObject.AddComponent<toolkit::MenuDialog>();
        // One button for each of the two choices in the story. They are in the list before OnLoad
        // is called below.
        for (int i = 0; i < 2; ++i)
            menu->buttons.push_back(menuObject.AddChild(std::make_unique<engine::SceneObject>("Option"))
                                        .AddComponent<engine::Button>());
        menu->OnLoad();
        background = &e->GetScenes().CreateObject("Bg");
        background->SetActive(false);
        flowchart = e->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
        // Keeps the flowchart from starting by itself, so that ExecuteBlock below is what starts
        // the story.
        flowchart->runOnStart = false;
        EXPECT_TRUE(flowchart->LoadStory(kStory, nullptr).empty());
        flowchart->ExecuteBlock("Start");
        e.Frames(1);
    }
    /// Finishes the line and goes past it.
    void Next() {
        // The first call completes the text being written and the second leaves the line. The
        // frame after them lets the story reach the next one.
        dialog->Advance();
        dialog->Advance();
        e.Frames(1);
    }
    /// Writes the question out and takes a choice.
    void Choose(size_t i) {
        // One Advance is enough here, since the question stays up while the menu waits. A failed
        // ASSERT leaves this helper but not the test that called it.
        dialog->Advance();
        e.Frames(1);
        ASSERT_TRUE(menu->Choose(i));
        e.Frames(1);
    }
    std::string_view Line() {
        const toolkit::Command* c = flowchart->FindBlock("Start")->ActiveCommand();
        return c ? c->LineId() : "(idle)";
    }
    bool LiaShown() {
        return toolkit::Stage::Find(e->GetServices())->IsShown(*flowchart->FindCharacter("Lia"));
    }
    bool StepBack(size_t lines) { return toolkit::Flowchart::StepBack(e->GetServices(), lines); }
};

TEST(StoryRollback, SteppingBackAcrossAChoiceBringsBackTheVariablesAndTheStage) {
    Story s;
    s.Next();
    s.Next();
    s.Choose(0);
    ASSERT_EQ(s.Line(), "l3");
    ASSERT_FALSE(s.LiaShown());
    ASSERT_EQ(s.flowchart->GetVariable("n")->IntValue(), 2);

    EXPECT_FALSE(s.StepBack(4)) << "four lines were shown, the question among them: three to step back over";
    // The refused step above must have changed nothing, because from l3 this one still goes back
    // over the question and l2 to l1.
    ASSERT_TRUE(s.StepBack(3));
    EXPECT_EQ(s.Line(), "l1");
    EXPECT_EQ(s.flowchart->GetVariable("n")->IntValue(), 0);
    EXPECT_TRUE(s.LiaShown());
    EXPECT_FALSE(s.background->ActiveSelf());
    EXPECT_EQ(s.dialog->FullText(), "uno");

    // Forward again, and the other choice this time.
    s.Next();
    // Bg is switched on between l1 and l2, so a single Next is enough to run that command again.
    EXPECT_TRUE(s.background->ActiveSelf());
    s.Next();
    s.Choose(1);
    EXPECT_EQ(s.Line(), "l4");
    EXPECT_EQ(s.flowchart->GetVariable("n")->IntValue(), 1);
    EXPECT_TRUE(s.LiaShown());
    EXPECT_TRUE(s.background->ActiveSelf());
    // Behind l4 are l1, l2 and the question. The steps of the first run were dropped on going
    // back, or the depth would be greater.
    EXPECT_EQ(s.flowchart->Rollback().Depth(), 3u);
}

TEST(StoryRollback, ACheckpointIsAsFarBackAsItGoes) {
    Story s;
    s.Next();
    s.Next();
    s.Choose(1);
    s.Next();
    ASSERT_EQ(s.Line(), "l5");
    // Four lines were shown before this one, yet none can be stepped back to, because the
    // checkpoint stands just above l5.
    EXPECT_EQ(s.flowchart->Rollback().Depth(), 0u);
    EXPECT_FALSE(s.StepBack(1));
    EXPECT_EQ(s.Line(), "l5");
}

}  // namespace
