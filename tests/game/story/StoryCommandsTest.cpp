/*
 * Runs story commands from short story sources and checks their effect on the dialogue box, the
 * variables, the input dialog and the audio mixer. The Story fixture loads a source into a
 * flowchart, runs a block and collects the lines and input labels announced through StoryEvents. A
 * variable set after a command serves as the probe: its value tells whether the story went on or
 * still waits. Later tests call the conversion of typed text directly, without a story.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/story/InputDialog.h"
#include "game/story/SayAnimations.h"
#include "game/story/SetMixerParameter.h"
#include "game/story/SetVariableFromInput.h"
#include "game/story/TransitionToMixerSnapshot.h"
#include "support/TestEngine.h"
#include "toolkit/Block.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryEvents.h"

using testing_support::TestEngine;

namespace {

// MusicVolume belongs to a group and Echo stands alone with value 0. The snapshot Calm gives both
// a target, so a transition has two values to move.
const char* kMixer = R"({"type": "AudioMixer", "name": "Main", "groups": [{"name": "Music"}],
  "parameters": [{"name": "MusicVolume", "group": "Music"}, {"name": "Echo", "value": 0}],
  "snapshots": [{"name": "Calm", "values": {"MusicVolume": -20, "Echo": 1}}]})";

// Goes before each story body. It declares one variable of each kind that the tests store into,
// and a character whose shown name, "Lía", differs from its identifier.
const char* kHeader =
    "@flowchart F\n"
    "@character Lia name=\"Lía\" color=#E07A5F\n"
    "@var n = 0\n"
    "@var b = false\n"
    "@var f = 0.0\n"
    "@var s = \"\"\n";

/// A scene with a dialogue box and a flowchart loaded from a story source; lines are collected as said.
class Story {
  public:
    /// inputScene: the objects of a scene "Ask" loaded on top, empty for none.
    explicit Story(const std::string& body, bool withDialog = true, const std::string& inputScene = "")
        : e(TestEngine::Files{{"audio/Main.mixer.json", kMixer},
                              {"build.json", R"({"scenes": ["Ask"]})"},
                              {"scenes/Ask.json", R"({"objects": [)" + inputScene + "]}"}}) {
        // The scene is added rather than put in place of the current one, and the frame lets its
        // objects start before the flowchart is made.
        if (!inputScene.empty()) {
            e->GetScenes().LoadScene("Ask", engine::LoadMode::Additive);
            e.Frames(1);
        }
        if (withDialog)
            dialog = e->GetScenes().CreateObject("SayDialog").AddComponent<toolkit::SayDialog>();
        flowchart = e->GetScenes().CreateObject("Flowchart").AddComponent<toolkit::Flowchart>();
        // Keeps the story still until a test calls for a block.
        flowchart->runOnStart = false;
        // A mistake in a test's story source shows up here with the first problem's message, not
        // as a puzzling failure later.
        auto problems = flowchart->LoadStory(std::string(kHeader) + body, &e->GetAssets());
        EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0].message);
        // The story's tags become active when the flowchart is enabled, as in a scene.
        flowchart->SetEnabled(false);
        flowchart->SetEnabled(true);
        // The listeners hold this, and the events are reached through static accessors, so they
        // must be cleared before the fixture dies.
        toolkit::StoryEvents::LineWritten().Add(
            engine::Delegate<void(const std::string&, const std::string&)>::Closure(
                [this](const std::string& name, const std::string& text) {
                    said.push_back(name.empty() ? text : name + ": " + text);
                }));
        toolkit::StoryEvents::InputOpened().Add(engine::Delegate<void(const std::string&)>::Closure(
            [this](const std::string& label) { inputs.push_back(label); }));
    }
    // Runs before the members are destroyed, so no later line can be pushed into a list that is
    // gone. Clear removes every listener, not just those of this fixture.
    ~Story() {
        toolkit::StoryEvents::LineWritten().Clear();
        toolkit::StoryEvents::InputOpened().Clear();
    }
    void Run(const std::string& block = "Start") {
        flowchart->ExecuteBlock(block);
        e.Frames(1);
    }
    /// Completes the line and goes on.
    void Tap() {
        // The first advance shows the whole line, the second ends the wait for the tap; the frame
        // after each lets the story take it in.
        for (int i = 0; i < 2; ++i) {
            dialog->Advance();
            e.Frames(1);
        }
    }
    // The name must be a declared variable, since the result is used without a check.
    std::string Var(const std::string& name) { return flowchart->GetVariable(name)->StringValue(); }
    template <class T>
    T& Command(int item) {
        // Item numbers follow the order of the commands in the source, from 1. An unknown number
        // throws out_of_range, and a command of another type makes the cast throw bad_cast.
        for (auto& block : flowchart->Blocks())
            for (auto& c : block->CommandList())
                if (c->ItemId() == item)
                    return dynamic_cast<T&>(*c);
        throw std::out_of_range("no command " + std::to_string(item));
    }
    // Loads by the same path the commands name, so a test reads the mixer that the commands
    // changed.
    engine::AudioMixer& Mixer() { return *e->GetAssets().Load<engine::AudioMixer>("audio/Main.mixer.json"); }

    // Declared first and so destroyed last. The two pointers below refer to components that belong
    // to its scenes.
    TestEngine e;
    toolkit::SayDialog* dialog = nullptr;
    toolkit::Flowchart* flowchart = nullptr;
    std::vector<std::string> said;
    std::vector<std::string> inputs;
};

// The dialog and its field find their parts by path from the root, so the names of the children
// must agree with the paths.
const char* kDialog =
    R"({"name": "Asker", "components": [{"type": "InputDialog", "Input": "Asker/Field"}],
  "children": [{"name": "Field", "components": [{"type": "InputField", "placeholder": "Asker/Field/Hint"}],
                "children": [{"name": "Hint", "components": [{"type": "Text"}]}]}]})";

}  // namespace

TEST(SayAnimations, IsListedAsTheGamesDialogueLine) {
    const toolkit::CommandInfo* info = toolkit::CommandRegistry::Get().Find("Say Animation");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->category, "Narrative");
    EXPECT_EQ(info->help, "Writes text in a dialog box.");
    Story s("== Start\n@Say Animation: x\n");
    auto& say = s.Command<SayAnimations>(1);
    EXPECT_EQ(say.GetButtonColor(), (toolkit::Color32{184, 210, 235, 255}));
}

TEST(SayAnimations, WritesTheLineWithTagsAndVariablesThenWaitsForTheTap) {
    Story s(
        "@tag hush start=\"{h}\" end=\"{/h}\" open=\"<i>\" close=\"</i>\"\n"
        "== Start\n$s = \"Ana\"\n@Say Animation character=Lia: {h}Hola{/h}, {$s}.\n$n = 1\n");
    s.Run();
    // This advance only completes the line that is still being written; the story moves on with
    // the second one below.
    s.dialog->Advance();
    s.e.Frames(1);
    // The listener gets the plain text, while the box keeps the markup that the tag's open and
    // close produce.
    EXPECT_EQ(s.said, std::vector<std::string>{"Lía: Hola, Ana."});
    EXPECT_EQ(s.dialog->FullText(), "<i>Hola</i>, Ana.");
    EXPECT_EQ(s.Var("n"), "0") << "waits for the tap";
    s.dialog->Advance();
    s.e.Frames(1);
    EXPECT_EQ(s.Var("n"), "1");
}

// The block repeats until n is 3, so the line is reached three times. With showCount=2 it appears
// in the first two runs and is skipped in the third, though n still reaches 3. The count matters
// only with showAlways=false, where it defaults to 1; "showCount=0" alone shows the line all three
// times.
TEST(SayAnimations, ShowCountLimitsTheRunsThatShowTheLine) {
    struct Case {
        const char* options;
        int shown;
    } cases[] = {{"showAlways=false showCount=2", 2},
                 {"showAlways=false showCount=0", 0},
                 {"showAlways=false", 1},
                 {"showCount=0", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Story s(std::string("== Start\n@Say Animation ") + c.options +
                ": Otra vez.\n$n += 1\nif $n < 3\n  -> Start\n");
        s.Run();
        // Three shown lines need three taps at most, so six leave some to spare; the story must
        // end the same way with fewer lines.
        for (int i = 0; i < 6; ++i)
            s.Tap();
        EXPECT_EQ(s.Var("n"), "3");
        EXPECT_EQ(static_cast<int>(s.said.size()), c.shown);
        auto& say = s.Command<SayAnimations>(1);
        EXPECT_EQ(say.executionCount, c.shown);
        // The count of runs is part of what a reset clears, so a limited line can be shown again
        // afterwards.
        s.flowchart->Reset(true, false);
        EXPECT_EQ(say.executionCount, 0);
    }
}

TEST(SayAnimations, WithoutADialogueBoxTheStoryGoesOnAndTheRunStillCounts) {
    Story s("== Start\n@Say Animation: Nadie me oye.\n$n = 1\n", false);
    s.Run();
    EXPECT_EQ(s.Var("n"), "1");
    EXPECT_TRUE(s.said.empty());
    // The run is counted although nothing could be shown, so it also uses up a limited showCount.
    EXPECT_EQ(s.Command<SayAnimations>(1).executionCount, 1);
}

TEST(SayAnimations, TheChosenBoxWinsOverTheCharactersOwnBox) {
    Story s("== Start\n@Say Animation character=Lia setSayDialog=Chosen: Aquí.\n");
    s.e->GetScenes().CreateObject("Own").AddComponent<toolkit::SayDialog>();
    auto* chosen = s.e->GetScenes().CreateObject("Chosen").AddComponent<toolkit::SayDialog>();
    // Three boxes now exist: the fixture's, the character's and the one named by the command. The
    // command's choice must win.
    s.flowchart->FindCharacter("Lia")->sayDialog.path = "Own";
    s.Run();
    EXPECT_EQ(toolkit::SayDialog::GetSayDialog(s.e->GetServices()), chosen);
    EXPECT_EQ(chosen->SpeakingCharacter(), s.flowchart->FindCharacter("Lia"));
}

TEST(SayAnimations, SummaryAndStringIdentifier) {
    Story s(
        "== Start\n"
        "@Say Animation character=Lia: Hola.\n"
        "@Say Animation character=Lia extendPrevious=true: y adiós.\n"
        "@Say Animation: Llueve.\n");
    EXPECT_EQ(s.Command<SayAnimations>(1).GetSummary(), "Lía: \"Hola.\"");
    // A line that extends the previous one shows EXTEND in place of the character's name.
    EXPECT_EQ(s.Command<SayAnimations>(2).GetSummary(), "EXTEND: \"y adiós.\"");
    EXPECT_EQ(s.Command<SayAnimations>(3).GetSummary(), "\"Llueve.\"");
    EXPECT_EQ(s.Command<SayAnimations>(1).GetStringId(), "SAY.F.1.Lía");
    // The identifier is built from the flowchart's name, the item number and the character's shown
    // name. Without a character the last part is empty and the dot stays.
    EXPECT_EQ(s.Command<SayAnimations>(3).GetStringId(), "SAY.F.3.");
    EXPECT_TRUE(s.Command<SayAnimations>(2).ExtendPrevious());
    EXPECT_EQ(s.Command<SayAnimations>(2)._Character(), s.flowchart->FindCharacter("Lia"));
}

TEST(SetVariableFromInput, ConvertsTheTypedTextByTheVariablesKind) {
    using toolkit::VariableKind;
    using toolkit::VariableValue;
    // Booleans take "true" in any case or "1", without trimming, so " true" is false. Numbers are
    // trimmed and must parse as a whole: "12abc" gives 0, not 12. A number out of range also gives
    // 0, as 99999999999 does for an integer and 1e99 for a float. Strings keep their blanks.
    struct Case {
        const char* typed;
        VariableKind kind;
        VariableValue stored;
    } cases[] = {
        {"TRUE", VariableKind::Boolean, true},
        {"True", VariableKind::Boolean, true},
        {"1", VariableKind::Boolean, true},
        {"yes", VariableKind::Boolean, false},
        {"0", VariableKind::Boolean, false},
        {" true", VariableKind::Boolean, false},
        {"42", VariableKind::Integer, 42},
        {"  42 ", VariableKind::Integer, 42},
        {"-7", VariableKind::Integer, -7},
        {"+7", VariableKind::Integer, 7},
        {"+-7", VariableKind::Integer, 0},
        {"12abc", VariableKind::Integer, 0},
        {"4.5", VariableKind::Integer, 0},
        {"99999999999", VariableKind::Integer, 0},
        {"abc", VariableKind::Float, 0.0f},
        {" 6.5 ", VariableKind::Float, 6.5f},
        {"-0.25", VariableKind::Float, -0.25f},
        {"1e3", VariableKind::Float, 1000.0f},
        {"1,234.5", VariableKind::Float, 1234.5f},
        {".", VariableKind::Float, 0.0f},
        {"1e", VariableKind::Float, 0.0f},
        {"1e99", VariableKind::Float, 0.0f},
        {"  Sky Fish ", VariableKind::String, std::string("  Sky Fish ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\" as " + toolkit::KindName(c.kind));
        // With no format given, the point is the decimal sign and commas are dropped as group
        // separators, so "1,234.5" becomes 1234.5.
        EXPECT_EQ(ConvertInput(c.typed, c.kind), c.stored);
    }
}

TEST(SetVariableFromInput, DecimalsFollowTheDevicesNumberFormat) {
    NumberFormat spanish = NumberFormatOf(engine::SystemLanguage::Spanish);
    NumberFormat thai = NumberFormatOf(engine::SystemLanguage::Thai);
    EXPECT_EQ(spanish.decimal, ',');
    EXPECT_EQ(thai.decimal, '.');
    // The separator that isn't the decimal sign is dropped, not read as a decimal: "6.5" in
    // Spanish and "6,5" in Thai both become 65. Two decimal signs, as in "1,5,5", make the text
    // invalid and give 0. French accepts a blank between groups.
    struct Case {
        const char* typed;
        NumberFormat format;
        float stored;
    } cases[] = {
        {"6,5", spanish, 6.5f},        {"-0,25", spanish, -0.25f},
        {"1.234,5", spanish, 1234.5f}, {"6.5", spanish, 65.0f},
        {"1,5,5", spanish, 0.0f},      {"6,5", thai, 65.0f},
        {"6.5", thai, 6.5f},           {"1 234,5", NumberFormatOf(engine::SystemLanguage::French), 1234.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ConvertInput(c.typed, toolkit::VariableKind::Float, c.format),
                  toolkit::VariableValue(c.stored));
    }
}

TEST(SetVariableFromInput, WaitsForATextThatIsNotEmptyThenStoresItAndHidesTheDialog) {
    Story s(
        "== Start\n@Set Variable From Input Variable=$n Label=\"¿Cuántos?\" Placeholder=\"3\"\n$b = true\n",
        true, kDialog);
    s.Run();
    EXPECT_EQ(s.inputs, std::vector<std::string>{"¿Cuántos?"});
    InputDialog* dialog = InputDialog::GetInputDialog(s.e->GetServices());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    EXPECT_EQ(dialog->Input->placeholder->GetComponent<engine::Text>()->text, "3");

    // An empty answer is not taken: the dialog stays and the block doesn't move, so b is still
    // false.
    dialog->OnEndEdit("");
    s.e.Frames(1);
    EXPECT_EQ(s.Var("b"), "false") << "still waiting";

    // The blanks around the number are trimmed by the conversion, so n holds 12.
    dialog->OnEndEdit(" 12 ");
    s.e.Frames(1);
    EXPECT_EQ(s.Var("n"), "12");
    EXPECT_EQ(s.Var("b"), "true");
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
}

TEST(SetVariableFromInput, TwoInputsInARowEachTakeTheirAnswer) {
    Story s(
        "== Start\n@Set Variable From Input Variable=$n\n@Set Variable From Input Variable=$s\n$b = true\n",
        true, kDialog);
    s.Run();
    // One reference serves both questions, because the same dialog is shown again for the second.
    engine::InputField& field = *InputDialog::GetInputDialog(s.e->GetServices())->Input;
    for (const char* answer : {"3", "tres"}) {
        // Types through the field as a player would, instead of calling the dialog's handler. The
        // frame after each answer lets the next question open before the next text arrives.
        field.BeginEdit();
        s.e->GetUI().OnText(answer);
        field.EndEdit();
        s.e.Frames(1);
    }
    EXPECT_EQ(s.Var("n"), "3");
    EXPECT_EQ(s.Var("s"), "tres");
    EXPECT_EQ(s.Var("b"), "true");
}

TEST(SetVariableFromInput, AStoryStoppedWhileAskingClosesTheDialogAndDropsALateAnswer) {
    Story s("== Start\n$n = 5\n@Set Variable From Input Variable=$n\n", true, kDialog);
    s.Run();
    InputDialog& dialog = *InputDialog::GetInputDialog(s.e->GetServices());
    ASSERT_TRUE(dialog.Owner().ActiveSelf());
    // Stopping hides the dialog within the call, with no frame in between.
    s.flowchart->StopAllBlocks();
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    // An answer that arrives after the stop has no waiting command left, so n keeps its 5.
    dialog.OnEndEdit("9");
    EXPECT_EQ(s.Var("n"), "5");
}

// The first command has a variable but finds no dialog in the scene; the second has no variable
// either. Both are passed over, and no input is announced to listeners.
TEST(SetVariableFromInput, WithoutADialogOrAVariableTheStoryGoesOnAndStoresNothing) {
    Story s(
        "== Start\n@Set Variable From Input Variable=$n Label=\"?\"\n@Set Variable From Input "
        "Label=\"?\"\n$b = true\n");
    s.Run();
    EXPECT_EQ(s.Var("b"), "true");
    EXPECT_EQ(s.Var("n"), "0");
    EXPECT_TRUE(s.inputs.empty());
}

// With no field there is nothing to wait for, so the commands store at once what an empty text
// converts to: 0 replaces 5 and "" replaces "x". This differs from an empty answer typed into a
// field, which keeps the question open.
TEST(SetVariableFromInput, ADialogWithoutAFieldStoresTheEmptyTextsConversion) {
    Story s(
        "== Start\n$n = 5\n$s = \"x\"\n@Set Variable From Input Variable=$n\n@Set Variable From Input "
        "Variable=$s\n$b = true\n",
        true, R"({"name": "Bare", "components": [{"type": "InputDialog"}]})");
    s.Run();
    EXPECT_EQ(s.Var("n"), "0");
    EXPECT_EQ(s.Var("s"), "");
    EXPECT_EQ(s.Var("b"), "true");
    EXPECT_FALSE(s.e->GetScenes().FindObjectOfType<InputDialog>()) << "the dialog was hidden again";
}

TEST(MixerCommands, SummariesNameParameterSnapshotMixerAndNumber) {
    Story s(
        "== Start\n"
        "@Set Mixer Parameter mixer=audio/Main.mixer.json parameterName=MusicVolume parameterValue=-20\n"
        "@Transition to Mixer Snapshot mixer=audio/Main.mixer.json snapshotName=Calm\n"
        "@Transition to Mixer Snapshot mixer=audio/Main.mixer.json snapshotName=Calm transitionTime=2.5\n"
        "@Set Mixer Parameter parameterName=MusicVolume\n"
        "@Transition to Mixer Snapshot snapshotName=Calm\n");
    EXPECT_EQ(s.Command<SetMixerParameter>(1).GetSummary(), "Set MusicVolume of Main to -20");
    // The transition time defaults to 1, and the number is joined to "seconds" without a blank.
    EXPECT_EQ(s.Command<TransitionToMixerSnapshot>(2).GetSummary(), "Transition to Calm of Main in 1seconds");
    EXPECT_EQ(s.Command<TransitionToMixerSnapshot>(3).GetSummary(),
              "Transition to Calm of Main in 2.5seconds");
    EXPECT_EQ(s.Command<SetMixerParameter>(4).GetSummary(), "No target mixer selected");
    EXPECT_EQ(s.Command<TransitionToMixerSnapshot>(5).GetSummary(), "No target mixer selected");
    // Asking for the base class lets one loop check two different command types.
    for (int item : {1, 2})
        EXPECT_EQ(s.Command<toolkit::Command>(item).GetButtonColor(), (toolkit::Color32{242, 209, 176, 255}));
    const toolkit::CommandInfo* set = toolkit::CommandRegistry::Get().Find("Set Mixer Parameter");
    const toolkit::CommandInfo* move = toolkit::CommandRegistry::Get().Find("Transition to Mixer Snapshot");
    ASSERT_TRUE(set && move);
    EXPECT_EQ(set->category, "Audio");
    EXPECT_EQ(set->help, "Sets parameter value for target AudioMixer.");
    EXPECT_EQ(move->help, "Transition mixer values to selected snapshot.");
}

TEST(MixerCommands, TheMixMovesWhileTheStoryGoesOnInTheSameFrame) {
    Story s(
        "== Start\n"
        "@Set Mixer Parameter mixer=audio/Main.mixer.json parameterName=Echo parameterValue=0.5\n"
        "@Transition to Mixer Snapshot mixer=audio/Main.mixer.json snapshotName=Calm transitionTime=2\n"
        "$n = 1\n");
    // Called directly rather than through Run, which would let a frame pass and hide a command
    // that waits.
    s.flowchart->ExecuteBlock("Start");
    EXPECT_EQ(s.Var("n"), "1") << "the next command ran at once";
    EXPECT_EQ(s.Mixer().GetFloat("Echo"), 0.5f);
    s.e.Frames(60);
    // Sixty frames are about half of the two seconds: MusicVolume is halfway from 0 to -20 and
    // Echo halfway from 0.5 to 1, which gives -10 and 0.75.
    EXPECT_NEAR(*s.Mixer().GetFloat("MusicVolume"), -10, 0.5f);
    EXPECT_NEAR(*s.Mixer().GetFloat("Echo"), 0.75f, 0.02f);
    // With 130 frames in all the transition is over, so the target can be compared exactly.
    s.e.Frames(70);
    EXPECT_EQ(s.Mixer().GetFloat("MusicVolume"), -20);
}

TEST(MixerCommands, UnknownNamesChangeNothingAndAMissingMixerStopsTheBlockWithOneLine) {
    Story s(
        "== Start\n"
        "@Set Mixer Parameter mixer=audio/Main.mixer.json parameterName=Nope parameterValue=3\n"
        "@Transition to Mixer Snapshot mixer=audio/Main.mixer.json snapshotName=Nope\n"
        "$n = 1\n"
        "== Broken\n"
        "@Set Mixer Parameter parameterName=Echo parameterValue=3\n"
        "$n = 2\n");
    // An unknown parameter or snapshot name leaves the mixer alone and the block goes on to set n.
    s.Run();
    EXPECT_EQ(s.Var("n"), "1");
    EXPECT_FALSE(s.Mixer().InTransition());
    EXPECT_EQ(s.Mixer().GetFloat("Echo"), 0.0f);
    engine::Log::Clear();
    s.Run("Broken");
    // The block ended at the command without a mixer, so n was never set to 2.
    EXPECT_EQ(s.Var("n"), "1");
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_NE(engine::Log::Lines()[0].find("no target mixer selected"), std::string::npos);
}
