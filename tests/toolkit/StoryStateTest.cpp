/*
 * Checks that a save of a running story survives changes to the story text. A save is made from
 * kBefore by placing blocks by hand, capturing the flowchart and writing it as text; the test then
 * reads that text and applies it to a flowchart loaded from the same or an edited source. Apply
 * answers with a fit: Exact, Earlier when the saved line is gone but one before it remains, or
 * None, which must leave the flowchart as it was. The ids after # are what ties a saved line to
 * its place in the new text.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryState.h"
#include "toolkit/commands/Menu.h"
#include "toolkit/commands/Say.h"

namespace {

using toolkit::Flowchart;
using toolkit::StoryState;

// The chapter as it was when the save was made.
const char* kBefore = R"(@flowchart t
@character Lia name="Lía"
@var n = 0
@var name = ""
== Start
: uno  #l1
$n = 4
call Sub
: tres  #l3
? ¿Vienes?  #q
  * Sí.  #yes
      : sí  #l4
  * No.  #no
      : no  #l5
== Sub
Lia [once]: dos  #l2
@wait 0
Lia: dos y medio  #l2b
)";

// Replaces the first match. If the text is not found, the test fails and gets its input back
// unchanged, so an edit that no longer applies to kBefore cannot go unnoticed. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Puts everything from the heading of Sub to the end in front of Start. The search includes the
// "== ", so it does not stop at "call Sub".
std::string SubMovedFirst() {
    std::string text = kBefore;
    size_t start = text.find("== Start"), sub = text.find("== Sub");
    return text.substr(0, start) + text.substr(sub) + text.substr(start, sub - start);
}

// Tests look up commands by line id because the edits move them about. The 0 returned for an
// unknown id is a stopgap, as the failure has been recorded by then.
size_t IndexOf(const toolkit::Block& block, std::string_view id) {
    for (size_t i = 0; i < block.CommandList().size(); ++i)
        if (block.CommandList()[i]->LineId() == id)
            return i;
    ADD_FAILURE() << "no line " << id;
    return 0;
}

std::string_view LineAt(const Flowchart& f, const std::string& block) {
    const toolkit::Command* c = f.FindBlock(block) ? f.FindBlock(block)->ActiveCommand() : nullptr;
    return c ? c->LineId() : "(idle)";
}

// Holds an engine with a say dialog in its scene, for the lines that a restored story writes. Each
// Load adds another flowchart to the same scene, so the one that was saved and the one restored
// can exist side by side.
struct Story {
    testing_support::TestEngine engine;
    Story() { engine->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>(); }
    Flowchart& Load(const std::string& text) {
        auto& f = *engine->GetScenes().CreateObject("Story").AddComponent<Flowchart>();
        // With this off, a block that runs after Apply was started by the save.
        f.runOnStart = false;
        EXPECT_TRUE(f.LoadStory(text, nullptr).empty()) << text;
        return f;
    }
    /// The story of kBefore stopped in Sub at "dos y medio", called from Start, as a save keeps it.
    std::string SaveInSub() {
        Flowchart& a = Load(kBefore);
        auto& start = *a.FindBlock("Start");
        auto& sub = *a.FindBlock("Sub");
        a.GetVariable("n")->Set(4);
        a.GetVariable("name")->Set(std::string("Ana"));
        static_cast<toolkit::Say*>(sub.CommandList()[0].get())->executionCount = 1;
        // The call has no id of its own, so it is found from l1: the line is at 0, the assignment
        // at 1 and the call at 2. Sub therefore returns to index 3, which is l3.
        size_t call = IndexOf(start, "l1") + 2;
        a.RestoreBlock(start, call, nullptr, 0, false);
        a.RestoreBlock(sub, IndexOf(sub, "l2b"), &start, call + 1, false);
        // The capture has to come before StopAllBlocks, since the places of the running blocks are
        // part of what is saved.
        StoryState state{.scene = "Chapter", .flowcharts = {StoryState::Capture(a)}};
        a.StopAllBlocks();
        return state.Write();
    }
};

// Finds the state of flowchart "t" in a save that was read. The static empty state gives the
// reference something to refer to when there is none, so the caller goes on with a recorded
// failure instead of a crash. Otherwise the reference points into the caller's optional and lasts
// no longer than it does.
const toolkit::FlowchartState& Saved(const std::optional<StoryState>& state) {
    static const toolkit::FlowchartState none;
    EXPECT_TRUE(state && state->Find("t"));
    return state && state->Find("t") ? *state->Find("t") : none;
}

TEST(StoryState, ASaveComesBackWithItsPlacesCountsAndVariables) {
    Story s;
    std::string why;
    auto state = StoryState::Read(s.SaveInSub(), why);
    ASSERT_TRUE(state) << why;
    Flowchart& b = s.Load(kBefore);
    EXPECT_EQ(StoryState::Apply(Saved(state), b, why), StoryState::Fit::Exact) << why;
    EXPECT_EQ(b.GetVariable("n")->IntValue(), 4);
    EXPECT_EQ(b.GetVariable("name")->StringValue(), "Ana");
    auto& sub = *b.FindBlock("Sub");
    EXPECT_EQ(static_cast<toolkit::Say*>(sub.CommandList()[0].get())->executionCount, 1);
    EXPECT_EQ(LineAt(b, "Sub"), "l2b");
    EXPECT_EQ(sub.Caller(), b.FindBlock("Start"));
    // The return place is compared with where l3 stands in the loaded story, so the check does not
    // depend on a fixed index.
    EXPECT_EQ(sub.ResumeIndex(), IndexOf(*b.FindBlock("Start"), "l3"));
    auto* dialog = toolkit::SayDialog::GetSayDialog(s.engine->GetServices());
    EXPECT_EQ(dialog->FullText(), "dos y medio") << "the saved line is written again";
}

// The game updates, the chapter changes: the save still finds its line.
TEST(StoryState, ASaveOfAnEarlierVersionResumesAtTheSameLine) {
    // The first edit shows why an index would not do: l2b moves from 2 to 4 in Sub, and index 2
    // now holds the new l2a. In the last edit l2b is deleted, so the story resumes at l2, the line
    // before it, and the fit is Earlier.
    struct Edit {
        const char* what;
        std::string after;
        StoryState::Fit fit;
        const char* line;
    };
    const Edit edits[] = {
        {"lines inserted above, in both blocks",
         Replaced(Replaced(kBefore, ": uno  #l1\n", ": cero  #l0\n: uno  #l1\n"), "@wait 0\n",
                  "@wait 0\nLia: antes  #l2a\n@wait 1\n"),
         StoryState::Fit::Exact, "l2b"},
        {"lines inserted below",
         Replaced(kBefore, "Lia: dos y medio  #l2b\n", "Lia: dos y medio  #l2b\n: más  #l2c\n"),
         StoryState::Fit::Exact, "l2b"},
        {"the block moved above the one that calls it", SubMovedFirst(), StoryState::Fit::Exact, "l2b"},
        {"the saved line deleted", Replaced(kBefore, "Lia: dos y medio  #l2b\n", ""),
         StoryState::Fit::Earlier, "l2"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Story s;
        std::string why;
        auto state = StoryState::Read(s.SaveInSub(), why);
        Flowchart& b = s.Load(e.after);
        ASSERT_EQ(StoryState::Apply(Saved(state), b, why), e.fit) << why;
        EXPECT_EQ(LineAt(b, "Sub"), e.line);
        EXPECT_EQ(b.FindBlock("Sub")->Caller(), b.FindBlock("Start"));
        EXPECT_EQ(b.FindBlock("Sub")->ResumeIndex(), IndexOf(*b.FindBlock("Start"), "l3"));
        // No edit puts anything before l2 in Sub, so it is still command 0 and its count can be
        // read there.
        EXPECT_EQ(static_cast<toolkit::Say*>(b.FindBlock("Sub")->CommandList()[0].get())->executionCount, 1);
        EXPECT_EQ(b.GetVariable("n")->IntValue(), 4);
    }
}

TEST(StoryState, ARenamedChoiceKeepsBeingTaken) {
    Story s;
    Flowchart& a = s.Load(kBefore);
    auto& start = *a.FindBlock("Start");
    // The choice is marked by hand, as this test does not play the menu.
    static_cast<toolkit::Menu*>(start.CommandList()[IndexOf(start, "yes")].get())->visited = true;
    a.RestoreBlock(start, IndexOf(start, "l4"), nullptr, 0, false);
    std::string text = StoryState{.scene = "Chapter", .flowcharts = {StoryState::Capture(a)}}.Write();
    a.StopAllBlocks();

    std::string why;
    auto state = StoryState::Read(text, why);
    // The texts of the choice and of the line below it change, while their ids stay. The place and
    // the visited mark must both follow the ids.
    Flowchart& b =
        s.Load(Replaced(Replaced(kBefore, "* Sí.  #yes", "* ¡Claro!  #yes"), ": sí  #l4", ": ¡sí!  #l4"));
    ASSERT_EQ(StoryState::Apply(Saved(state), b, why), StoryState::Fit::Exact) << why;
    auto& after = *b.FindBlock("Start");
    EXPECT_EQ(LineAt(b, "Start"), "l4");
    EXPECT_TRUE(static_cast<toolkit::Menu*>(after.CommandList()[IndexOf(after, "yes")].get())->visited);
    // The choice that was not taken must stay unmarked, which shows that the mark belongs to one
    // choice and not to the whole menu.
    EXPECT_FALSE(static_cast<toolkit::Menu*>(after.CommandList()[IndexOf(after, "no")].get())->visited);
}

TEST(StoryState, ASaveThatNoLongerFitsChangesNothing) {
    // In the first case the save holds a string for name, which is now an integer. The second
    // takes the ids off both lines of Sub and renames the one above the call in Start, so the
    // saved ids no longer lead to a place.
    struct Case {
        const char* what;
        std::string after;
    };
    const Case cases[] = {
        {"a variable of another type", Replaced(kBefore, "@var name = \"\"", "@var name = 0")},
        {"no line of the block left",
         Replaced(Replaced(Replaced(kBefore, "  #l2b", ""), "  #l2\n", "\n"), "#l1", "#l1x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Story s;
        std::string why;
        auto state = StoryState::Read(s.SaveInSub(), why);
        Flowchart& b = s.Load(c.after);
        // The 9 differs from the declared 0 and the saved 4, so a reset and a half-applied save
        // would both be caught.
        b.GetVariable("n")->Set(9);
        EXPECT_EQ(StoryState::Apply(Saved(state), b, why), StoryState::Fit::None);
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(b.GetVariable("n")->IntValue(), 9);
        // Nothing may have been started either, not even the calling block.
        EXPECT_FALSE(b.HasExecutingBlocks());
    }
}

TEST(StoryState, SavesThatDoNotReadAreRefusedWithAReason) {
    const char* texts[] = {
        "not json",
        R"([1, 2])",
        R"({"story": 3, "scene": "Chapter", "flowcharts": []})",
        R"({"story": 2, "scene": 5, "flowcharts": []})",
        R"({"story": 2, "scene": "Chapter", "flowcharts": [{"id": 5}]})",
        R"({"story": 2, "scene": "Chapter", "flowcharts": [{"id": "t", "variables": {}, "counts": {"l2": 4294967296}, "running": []}]})",
        R"({"story": 2, "scene": "Chapter", "flowcharts": [{"id": "t", "variables": {}, "counts": {}, "running": [{"at": {"block": "Sub", "steps": "3"}}]}]})",
        R"({"story": 2, "scene": "Chapter", "flowcharts": [], "history": [{"name": 5}]})",
    };
    // The texts go wrong at different depths: no JSON, no object, another story number, and then
    // wrong types for the scene, the flowchart id, the steps and a history name. The count
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold, and
    // has to be refused instead of wrapping to 0.
    for (const char* text : texts) {
        std::string why;
        EXPECT_FALSE(StoryState::Read(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

}  // namespace
