/*
 * Plays short story scripts through a Flowchart with a dialogue box and a menu, and checks the
 * spoken lines, the offered choices, the variables and the log. Story builds the scene, loads the
 * script and listens to the story events; Run, Tap and Choose then push the story on, with one
 * frame after each step. As those events are shared by the whole program, one Story at a time may
 * be alive.
 */
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MenuDialog.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryEvents.h"

namespace {

using toolkit::Flowchart;

/// A headless engine with a dialogue box, a menu without buttons is not needed: choices are taken by index.
class Story {
  public:
    // wellFormed says whether loading should report no problems; a test of broken lines passes
    // false and still gets a flowchart it can run.
    explicit Story(const std::string& source, bool wellFormed = true) {
        dialog = engine_->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
        auto& menuObject = engine_->GetScenes().CreateObject("MenuDialog");
        menu = menuObject.AddComponent<toolkit::MenuDialog>();
        for (int i = 0; i < 4; ++i)
            menu->buttons.push_back(menuObject.AddChild(std::make_unique<engine::SceneObject>("Option"))
                                        .AddComponent<engine::Button>());
        menu->OnLoad();
        flowchart = engine_->GetScenes().CreateObject("Flowchart").AddComponent<Flowchart>();
        // Blocks then play only when a test runs them.
        flowchart->runOnStart = false;
        auto problems = flowchart->LoadStory(source, nullptr);
        EXPECT_EQ(problems.empty(), wellFormed) << (problems.empty() ? "" : problems[0].message);
        lines_ = toolkit::StoryEvents::LineWritten().Count();
        toolkit::StoryEvents::LineWritten().Add(
            engine::Delegate<void(const std::string&, const std::string&)>::Closure(
                [this](const std::string& name, const std::string& text) {
                    // A line with a speaker is kept as "Lía: Hola, Ana." and one without as just
                    // "Adiós.".
                    said.push_back(name.empty() ? text : name + ": " + text);
                }));
        toolkit::StoryEvents::MenuShown().Add(
            engine::Delegate<void(const std::vector<std::string>&)>::Closure(
                [this](const std::vector<std::string>& texts) { offered = texts; }));
    }
    // The listeners hold a pointer to this object, so they must go with it. Clear drops every
    // listener, not just the two added here.
    ~Story() {
        toolkit::StoryEvents::LineWritten().Clear();
        toolkit::StoryEvents::MenuShown().Clear();
    }

    void Run(const std::string& block) {
        flowchart->ExecuteBlock(block);
        engine_.Frames(1);
    }
    /// Taps until the dialogue waits no more, a frame between taps.
    void Tap() {
        // One call advances one step: a first tap completes the line being written and a second
        // one goes on.
        dialog->Advance();
        engine_.Frames(1);
    }
    // i counts the options on show, not those in the script. ASSERT_TRUE leaves just this helper,
    // so after a refused choice the test itself carries on.
    void Choose(size_t i) {
        ASSERT_TRUE(menu->Choose(i));
        engine_.Frames(1);
    }
    // The variable must be declared in the script. Values come back as text, such as "5" or
    // "true".
    std::string Var(const std::string& name) { return flowchart->GetVariable(name)->StringValue(); }

    testing_support::TestEngine engine_;
    Flowchart* flowchart = nullptr;
    toolkit::SayDialog* dialog = nullptr;
    toolkit::MenuDialog* menu = nullptr;
    std::vector<std::string> said;
    std::vector<std::string> offered;

  private:
    size_t lines_ = 0;
};

const char* kHeader =
    "@character Lia name=\"Lía\" color=#E07A5F\n"
    "@var n = 0\n"
    "@var name = \"Ana\"\n"
    "@var flag = false\n";

TEST(Flowchart, LinesWaitForTheTapThenGoOn) {
    Story s(std::string(kHeader) + "== Start\nLia: Hola, {$name}.\n: Adiós.\n$n = 5\n");
    s.Run("Start");
    s.Tap();  // completes the first line
    EXPECT_EQ(s.said, (std::vector<std::string>{"Lía: Hola, Ana."}));
    EXPECT_TRUE(s.dialog->IsWaitingForInput());
    s.Tap();  // goes on
    // These two taps complete the second line and go past it, which lets $n = 5 run.
    s.Tap();
    s.Tap();
    EXPECT_EQ(s.said, (std::vector<std::string>{"Lía: Hola, Ana.", "Adiós."}));
    EXPECT_EQ(s.Var("n"), "5");
    EXPECT_FALSE(s.flowchart->HasExecutingBlocks());
}

TEST(Flowchart, ConditionsChoicesCallsAndJumps) {
    // In the first run Add is called twice and returns before $n = 100, so n is 2 and name "two".
    // Hidden needs n above 5 and is left out; Take falls through to $n += 10, giving 12. The
    // second run brings n to 14, so name is "many", Hidden appears and Take, marked once, is gone.
    // Leave is now index 1 and jumps to End, which skips the += 10 and adds the "!".
    Story s(std::string(kHeader) +
            "== Start\n"
            "call Add\n"
            "call Add\n"
            "if $n == 1\n  $name = \"one\"\nelse if $n == 2\n  $name = \"two\"\nelse\n  $name = \"many\"\n"
            "* [once] Take\n  $flag toggle\n* [if $n > 5] Hidden\n* Leave\n  -> End\n"
            "$n += 10\n"
            "== Add\n$n += 1\nreturn\n$n = 100\n"
            "== End\n$name += \"!\"\n");
    s.Run("Start");
    EXPECT_EQ(s.Var("name"), "two");
    EXPECT_EQ(s.offered, (std::vector<std::string>{"Take", "Leave"}));
    s.Choose(0);
    EXPECT_EQ(s.Var("flag"), "true");
    EXPECT_EQ(s.Var("n"), "12");
    s.Run("Start");
    EXPECT_EQ(s.Var("name"), "many");
    EXPECT_EQ(s.offered, (std::vector<std::string>{"Hidden", "Leave"})) << "a choice taken once is hidden";
    s.Choose(1);
    EXPECT_EQ(s.Var("name"), "many!");
    EXPECT_EQ(s.Var("n"), "14");
    EXPECT_FALSE(s.flowchart->HasExecutingBlocks());
}

TEST(Flowchart, ALoopThatNeverWaitsStopsWithOneLogLine) {
    // Nothing in the block waits, so without a limit in the flowchart this Run would not return.
    Story s(std::string(kHeader) + "== Start\n$n += 1\n-> Start\n");
    engine::Log::Clear();
    s.Run("Start");
    EXPECT_FALSE(s.flowchart->HasExecutingBlocks());
    auto lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("never waits"), std::string::npos);
}

TEST(Flowchart, ALineThatCouldNotBeReadStopsItsBlockWithOneLogLine) {
    struct Case {
        const char* lines;
        const char* logged;
    };
    const Case cases[] = {
        {"@frobnicate 3\n", "story:7: unknown command @frobnicate"},
        {"  $n = 3\n", "story:7: unexpected indentation: 2 spaces, expected 0"},
        {"@Jump\n", "story:7: @Jump is not written with @: write -> BLOCK"},
        {"if $n == \"one\"\n  $n = 3\n", "story:7: the condition could not be read"},
        {"if $flag\n  $n = 3\nelse if $nope\n  $n = 4\n", "story:9: the condition could not be read"},
        {"* [if $nope] Take\n  $n = 3\n* Leave\n", "story:7: unknown variable $nope"},
        {"* Take\n  $n = 3\n* [if $nope] Leave\n", "story:9: unknown variable $nope"},
        {"? Lai: ¿Vienes?\n* Sí\n", "story:7: unknown character \"Lai\" (did you mean \"Lia\"?)"},
    };
    for (const Case& c : cases) {
        // n tells how far Start got: 1 means it stopped at the broken line, 2 that it ran past it,
        // 3 or 4 that it ran an indented assignment. Other shows that a different block still
        // plays.
        Story s(std::string(kHeader) + "== Start\n$n = 1\n" + c.lines + "$n = 2\n== Other\n$flag toggle\n",
                false);
        // Comes after loading, so that problems reported there do not count as the one expected
        // line.
        engine::Log::Clear();
        s.Run("Start");
        s.Run("Other");
        EXPECT_EQ(s.Var("n"), "1") << c.lines;
        // A condition that cannot be read on either option keeps the whole menu from showing, even
        // when the other option is fine.
        EXPECT_TRUE(s.offered.empty()) << c.lines;
        EXPECT_EQ(s.Var("flag"), "true") << "the other blocks play on";
        auto lines = engine::Log::Lines();
        ASSERT_EQ(lines.size(), 1u) << c.lines;
        EXPECT_EQ(lines[0], std::string(c.logged) + "; block \"Start\" stops");
    }
}

TEST(Flowchart, GlobalVariablesCarryOverToTheNextChapter) {
    Story s(std::string(kHeader) +
            "@var global Band = \"\"\n@var global Score = 0\n== Start\n$Band = \"Faro\"\n");
    auto& store = s.engine_->GetSettings();
    // Globals are stored under "story_" and their name. The stored 7 replaces the 0 from the
    // script.
    store.SetInt("story_Score", 7);
    s.flowchart->ReadGlobals(store);
    EXPECT_EQ(s.Var("Score"), "7");
    s.Run("Start");
    // No save is called here: the assignment in the block reaches the store by itself.
    EXPECT_EQ(store.GetString("story_Band"), "Faro");
    EXPECT_FALSE(store.HasKey("story_n")) << "only global variables are kept";

    Flowchart next;
    // Score is declared without global this time, so the stored 7 must not reach it.
    ASSERT_TRUE(next.LoadStory("@var global Band = \"\"\n@var Score = 0\n== A\n", nullptr).empty());
    next.ReadGlobals(store);
    EXPECT_EQ(next.GetVariable("Band")->StringValue(), "Faro");
    EXPECT_EQ(next.GetVariable("Score")->IntValue(), 0)
        << "a chapter's own variable of the same name starts afresh";
}

TEST(Flowchart, ShowCountLimitsHowOftenALineIsShown) {
    // The third run leaves the line out but still does $n += 1: two lines shown, yet n is 3.
    Story s(std::string(kHeader) + "== Start\nLia [count=2 nowait]: Otra vez.\n$n += 1\n");
    for (int i = 0; i < 3; ++i) {
        s.Run("Start");
        s.Tap();
        s.Tap();
    }
    EXPECT_EQ(s.said.size(), 2u);
    EXPECT_EQ(s.Var("n"), "3");
}

}  // namespace
