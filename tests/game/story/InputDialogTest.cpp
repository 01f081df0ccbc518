/*
 * Covers the dialog that asks the player for a line of text: where GetInputDialog takes it from,
 * and how one input runs from InitializeInputField to the callback. Dialogs builds an engine from
 * a scene, loads it and collects the submitted texts. The dialog serves many inputs in turn, so
 * several tests check what it clears and what it leaves behind after each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/story/InputDialog.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// Paths in a scene start at its root, in a template at the template's root.
std::string Dialog(const std::string& root = "Asker/") {
    // root is put in front of each path as it stands, so it is empty or ends in a slash: "Asker/"
    // gives "Asker/Field/Hint", an empty root gives "Field/Hint".
    return R"({"name": "Asker", "components": [{"type": "Canvas"},
    {"type": "InputDialog", "Input": ")" +
           root + R"(Field", "Label": ")" + root + R"(Label", "SubmitButton": ")" + root + R"(Submit"}],
  "children": [
    {"name": "Field", "components": [{"type": "InputField", "placeholder": ")" +
           root + R"(Field/Hint", "textComponent": ")" + root + R"(Field/Text"}],
     "children": [{"name": "Hint", "components": [{"type": "Text"}]}, {"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Label", "components": [{"type": "Text"}]},
    {"name": "Submit", "components": [{"type": "Button"}]}]})";
}

std::string Scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

struct Dialogs {
    TestEngine e;
    std::vector<std::string> submitted;

    // The caller supplies the Main scene. The build list and an empty second scene are added
    // inside the initializer, because the engine needs the whole list when it is constructed.
    explicit Dialogs(TestEngine::Files files)
        : e([&] {
              files.push_back({"build.json", R"({"scenes": ["Main", "Other"]})"});
              files.push_back({"scenes/Other.json", Scene("")});
              return files;
          }()) {
        e->GetScenes().LoadScene("Main");
        e.Frames(1);
    }
    // The closure holds a pointer to this object, so the fixture has to outlive the dialog's use
    // of it.
    engine::Delegate<void(std::string)> Collect() {
        return engine::Delegate<void(std::string)>::Closure(
            [this](const std::string& s) { submitted.push_back(s); });
    }
    // Walks down from the dialog's own object, one name per round: "Field/Hint" finds Field first,
    // then Hint below it. Without a slash the whole rest is the name and the loop ends. The path
    // and the component must exist, since the result is dereferenced unchecked.
    template <class T>
    T& Get(const char* path, InputDialog& dialog) {
        engine::SceneObject* o = &dialog.Owner();
        for (std::string_view rest = path; o && !rest.empty();) {
            size_t slash = rest.find('/');
            o = o->FindChild(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        return *o->GetComponent<T>();
    }
};

}  // namespace

TEST(InputDialog, TheScenesActiveDialogComesFirstThenACopyOfTheTemplate) {
    Dialogs d({{"scenes/Main.json", Scene(Dialog())},
               {"Resources/InputDialog.json", R"({"template": )" + Dialog("") + "}"}});
    InputDialog* inScene = InputDialog::GetInputDialog(d.e->GetServices());
    ASSERT_TRUE(inScene);
    EXPECT_EQ(inScene->Owner().name, "Asker");
    EXPECT_EQ(InputDialog::GetInputDialog(d.e->GetServices()), inScene);

    // Takes the first dialog away with its scene, so the next call has to turn to the template.
    d.e->GetScenes().LoadScene("Other");
    d.e.Frames(1);
    InputDialog* made = InputDialog::GetInputDialog(d.e->GetServices());
    ASSERT_TRUE(made) << "the old dialog went with its scene";
    // The copy is named after the resource, not after the "Asker" written in the template.
    EXPECT_EQ(made->Owner().name, "InputDialog");
    EXPECT_FALSE(made->Owner().ActiveSelf());
    // The copy is inactive and inactive dialogs are passed over in a search, so getting the same
    // pointer again means it was remembered.
    EXPECT_EQ(InputDialog::GetInputDialog(d.e->GetServices()), made)
        << "the copy is kept, not searched for or made again";
}

TEST(InputDialog, AnInactiveDialogInTheSceneIsNotUsedAndWithoutATemplateThereIsNone) {
    // Position 1 is just behind the opening brace, so the new member becomes the first of the
    // object.
    std::string hidden = Dialog().insert(1, R"("active": false, )");
    Dialogs d({{"scenes/Main.json", Scene(hidden)}});
    EXPECT_EQ(InputDialog::GetInputDialog(d.e->GetServices()), nullptr);
}

TEST(InputDialog, ShowsTheLabelAndHintAndSubmitsOnlyATextThatIsNotEmpty) {
    Dialogs d({{"scenes/Main.json", Scene(Dialog())}});
    InputDialog& dialog = *InputDialog::GetInputDialog(d.e->GetServices());
    dialog.InitializeInputField("Your word?", "type here", d.Collect());
    EXPECT_EQ(d.Get<engine::Text>("Label", dialog).text, "Your word?");
    EXPECT_EQ(d.Get<engine::Text>("Field/Hint", dialog).text, "type here");
    engine::InputField& field = d.Get<engine::InputField>("Field", dialog);
    EXPECT_EQ(d.e->GetUI().CurrentSelected(), &field.Owner()) << "typing goes to the field";

    // With an empty field, neither the button nor the end of editing submits, and the dialog keeps
    // waiting for the same input.
    dialog.OnClickSubmit();
    field.EndEdit();
    EXPECT_TRUE(d.submitted.empty());

    // The edit was ended above, so it has to be opened again before typed text can arrive.
    field.BeginEdit();
    d.e->GetUI().OnText("moon");
    field.EndEdit();
    EXPECT_EQ(d.submitted, std::vector<std::string>{"moon"});
    EXPECT_EQ(field.text, "") << "the dialog is cleared for the next input";
    // The listener for this input is removed once it is served; otherwise a later edit would
    // answer for an old request.
    EXPECT_EQ(field.onEndEdit.RuntimeCount(), 0u);
}

TEST(InputDialog, AfterServingSeveralInputsOneClickStillSubmitsOnce) {
    Dialogs d({{"scenes/Main.json", Scene(Dialog())}});
    InputDialog& dialog = *InputDialog::GetInputDialog(d.e->GetServices());
    engine::InputField& field = d.Get<engine::InputField>("Field", dialog);
    for (const char* answer : {"one", "two"}) {
        dialog.InitializeInputField("?", "", d.Collect());
        // Sets the text directly, so the button is the one way this input gets submitted.
        field.text = answer;
        d.Get<engine::Button>("Submit", dialog).Press();
    }
    dialog.InitializeInputField("?", "", d.Collect());
    field.text = "three";
    d.Get<engine::Button>("Submit", dialog).Press();
    EXPECT_EQ(d.submitted, (std::vector<std::string>{"one", "two", "three"}));
    // Click listeners add up, one per input, so the third press runs three. The first submits and
    // clears the field, and an empty text is not submitted, so the other two add nothing.
    EXPECT_EQ(d.Get<engine::Button>("Submit", dialog).onClick.RuntimeCount(), 3u);
}

TEST(InputDialog, WithoutAnInputFieldTheCallbackGetsTheEmptyTextAtOnce) {
    Dialogs d({{"scenes/Main.json", Scene(R"({"name": "Bare", "components": [{"type": "InputDialog"}]})")}});
    // The one case where an empty text is delivered: with no field to type in, waiting would leave
    // the caller without an answer.
    InputDialog::GetInputDialog(d.e->GetServices())->InitializeInputField("?", "", d.Collect());
    EXPECT_EQ(d.submitted, std::vector<std::string>{""});
}

TEST(InputDialog, TheGamesTemplateHasAFieldALabelAndASubmitButton) {
    // Reads the game's real content folder, so the test must be started from the directory that
    // contains it. No scene is loaded, which leaves the template as the source.
    TestEngine e(TestEngine::Files{}, {.content = std::filesystem::current_path() / "content"});
    InputDialog* dialog = InputDialog::GetInputDialog(e->GetServices());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->Input);
    EXPECT_TRUE(dialog->Label);
    EXPECT_TRUE(dialog->SubmitButton);
    EXPECT_TRUE(dialog->Input->placeholder);
}
