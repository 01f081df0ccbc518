/*
 * Plays a small story in a scene without dialogue objects and checks that lines and options come
 * out as plain text, in order, while the test advances and chooses by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/HeadlessPresenter.h"
#include "toolkit/StorySession.h"

namespace {

// A scene with no dialog at all: the story plays through the headless presenter.
TEST(HeadlessPresenter, PlaysLinesAndChoicesWithoutDialogs) {
    testing_support::TestEngine e;
    auto presenter = std::make_unique<toolkit::HeadlessPresenter>();
    // Taken before the pointer is moved into the session, which then owns the presenter; it must
    // be in place before the block runs.
    toolkit::HeadlessPresenter& shown = *presenter;
    toolkit::StorySession::Of(e->GetServices()).presenter = std::move(presenter);
    auto& f = *e->GetScenes().CreateObject("Story").AddComponent<toolkit::Flowchart>();
    f.runOnStart = false;
    ASSERT_TRUE(f.LoadStory(R"(@character Lia name="Lía"
@var tail = ""
== Start
Lia: ¿Qué cola?  #q1
? Lia [nowait]: ¿Roja o azul?  #q2
  * Roja  #red
      $tail = "red"
  * Azul  #blue
      $tail = "blue"
: Ya está, {$tail}.  #end
)",
                            nullptr)
                    .empty());
    f.ExecuteBlock("Start");
    e.Frames(1);
    EXPECT_EQ(shown.shown, (std::vector<std::string>{"Lía: ¿Qué cola?"}));
    ASSERT_TRUE(shown.Advance());
    // The question is marked nowait, so a single Advance brings it up together with its options.
    // The # marks at the line ends are not shown.
    EXPECT_EQ(shown.shown,
              (std::vector<std::string>{"Lía: ¿Qué cola?", "Lía: ¿Roja o azul?", "* Roja", "* Azul"}));
    // Two options make 0 and 1 the valid indexes. The refused choice leaves the menu open for the
    // next call.
    EXPECT_FALSE(shown.Choose(2));
    ASSERT_TRUE(shown.Choose(1));
    EXPECT_EQ(shown.shown.back(), "Ya está, blue.");
    EXPECT_TRUE(shown.Waiting());
    ASSERT_TRUE(shown.Advance());
    EXPECT_FALSE(f.HasExecutingBlocks());
}

}  // namespace
