/*
 * A selected field turns typed text into its own text, filters it by content type and limit, and
 * copies it to a label, with a hint shown while it is empty. The tests select the field through
 * the event system, type, and then compare the text, the labels and the events raised. Being
 * selected and being edited are separate states: selecting starts an edit, Return toggles it, and
 * typing counts during an edit alone.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/core/Delegate.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui_test::CanvasObject;
using ui_test::Element;
using ui_test::UiScene;

namespace {

// The settings are JSON members without braces, such as "characterLimit": 5. They go in after a
// comma, which is left out when there are none so that the JSON stays valid.
std::string FieldScene(const std::string& fieldSettings = "") {
    std::string field = R"({"type": "InputField", "textComponent": "Canvas/Field/Text",
                            "placeholder": "Canvas/Field/Hint")" +
                        (fieldSettings.empty() ? "" : ", " + fieldSettings) + "}";
    // The image on the field gives a tap something to hit, and the second control gives the
    // selection somewhere else to go.
    return CanvasObject(
        "Canvas", Element("Field", R"("sizeDelta": [400, 80])", R"({"type": "Image"}, )" + field,
                          Element("Text", "", R"({"type": "Text"})") + "," +
                              Element("Hint", "", R"({"type": "Text", "text": "Your name"})")) +
                      "," + Element("Other", R"("anchoredPosition": [0, -200])", R"({"type": "Button"})"));
}

// Records the texts passed to both events in order. The closures hold this object's address, so
// the object that watches must be the one read later, not a copy.
struct Events {
    std::vector<std::string> changed, ended;
    void Watch(InputField& f) {
        f.onValueChanged.AddListener(
            Delegate<void(std::string)>::Closure([this](std::string s) { changed.push_back(s); }));
        f.onEndEdit.AddListener(
            Delegate<void(std::string)>::Closure([this](std::string s) { ended.push_back(s); }));
    }
};

}  // namespace

TEST(InputField, TakesTypedTextWhileEditedAndReturnEndsTheEdit) {
    UiScene ui(FieldScene());
    auto& field = ui.Get<InputField>("Canvas/Field");
    Events events;
    events.Watch(field);

    // Nothing is selected yet, so the text has no receiver.
    ui.Type("ignored");
    EXPECT_EQ(field.text, "");

    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    EXPECT_TRUE(field.IsEditing());
    ui.Type("héllo");
    ui.Key(Key::Backspace);
    EXPECT_EQ(field.text, "héll");
    EXPECT_EQ(ui.Get<Text>("Canvas/Field/Text").text, "héll");
    EXPECT_FALSE(ui.Get<Text>("Canvas/Field/Hint").enabled);
    // The five typed letters arrive as one change. Backspace then removes a whole character.
    EXPECT_EQ(events.changed, (std::vector<std::string>{"héllo", "héll"}));

    // Return ends the edit; the field stays selected but takes no typing until an edit starts again.
    ui.Key(Key::Return);
    EXPECT_EQ(events.ended, std::vector<std::string>{"héll"});
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(ui.UI().CurrentSelected(), &ui["Canvas/Field"]);
    ui.Type("x");
    ui.Key(Key::Backspace);
    EXPECT_EQ(field.text, "héll");

    // Return on the selected but idle field starts a new edit, with the caret at the end, so the
    // letter completes the word.
    ui.Key(Key::Return);
    ui.Type("o");
    ui.Key(Key::Return);
    // The tap hits the centre of the field, which is still selected, and starts an edit just as
    // Return does.
    ui.Tap({360, 640});
    EXPECT_TRUE(field.IsEditing());
    ui.Type("!");
    // Losing the selection ends the edit too and raises the third event.
    ui.UI().SetSelectedGameObject(nullptr);
    EXPECT_EQ(events.ended, (std::vector<std::string>{"héll", "héllo", "héllo!"}));
}

TEST(InputField, ContentTypesAndTheLimitFilterWhatIsTyped) {
    // The limit counts characters, not bytes: three Thai letters fit a limit of 3 although they
    // take nine bytes. Numbers keep a sign at the front and drop later ones, and Decimal keeps the
    // first point, so -1.2.3x becomes -1.23. Name drops leading and doubled spaces, starts words
    // with a capital and keeps one apostrophe. Email keeps one @ and no two dots in a row.
    struct Case {
        const char* settings;
        const char* typed;
        const char* text;
    } cases[] = {
        {R"("contentType": "Standard")", "Hello, world!", "Hello, world!"},
        {R"("characterLimit": 5)", "abcdefgh", "abcde"},
        {R"("characterLimit": 3)", "ไทยภาษา", "ไทย"},
        {R"("contentType": "Integer")", "-12a-3.4", "-1234"},
        {R"("contentType": "Decimal")", "-1.2.3x", "-1.23"},
        {R"("contentType": "Alphanumeric")", "ab_c 1!2é", "abc12"},
        {R"("contentType": "Name")", "  john  o'neil's", "John O'neils"},
        {R"("contentType": "Name")", "มานี ใจดี", "มานี ใจดี"},
        {R"("contentType": "Email")", "a..b@@c d.e", "a.b@cd.e"},
        {R"("contentType": "Password")", "s3cret!", "s3cret!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // A new scene for each case keeps text and caret from carrying over.
        UiScene ui(FieldScene(c.settings));
        ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
        ui.Type(c.typed);
        EXPECT_EQ(ui.Get<InputField>("Canvas/Field").text, c.text);
    }
}

TEST(InputField, PasswordsShowMaskedAndTheCaretMovesByCharacters) {
    UiScene ui(FieldScene(R"("contentType": "Password")"));
    auto& field = ui.Get<InputField>("Canvas/Field");
    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    ui.Type("añb");
    // Two steps left put the caret at 1, after the a. The inserted letter moves it to 2, where a
    // count in bytes would give 3, and the mask has four stars for six bytes.
    ui.Key(Key::Left);
    ui.Key(Key::Left);
    ui.Type("ü");
    EXPECT_EQ(field.text, "aüñb");
    EXPECT_EQ(field.DisplayText(), "****");
    EXPECT_EQ(ui.Get<Text>("Canvas/Field/Text").text, "****");
    EXPECT_EQ(field.CaretPosition(), 2u);
    EXPECT_TRUE(field.CaretVisible());
}

TEST(InputField, NothingGoesBeforeTheSignOfANumber) {
    UiScene ui(FieldScene(R"("contentType": "Integer", "text": "-5")"));
    auto& field = ui.Get<InputField>("Canvas/Field");
    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    // A move past the start stops at 0, in front of the sign. There the digit is refused, as it
    // would come before the sign, and so is a second sign.
    field.MoveCaret(-10);
    ui.Type("3-");
    EXPECT_EQ(field.text, "-5");
}

TEST(InputField, MovingTheSelectionEndsTheEditButHidingTheFieldDoesNot) {
    UiScene ui(FieldScene());
    auto& field = ui.Get<InputField>("Canvas/Field");
    Events events;
    events.Watch(field);
    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    ui.Type("Ann");
    ui.UI().SetSelectedGameObject(&ui["Canvas/Other"]);
    EXPECT_EQ(events.ended, std::vector<std::string>{"Ann"});

    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    // Hiding the canvas drops the selection without raising the end event, so the count stays at
    // the one from the move to the other control.
    ui["Canvas"].SetActive(false);
    EXPECT_EQ(events.ended.size(), 1u);
    EXPECT_EQ(ui.UI().CurrentSelected(), nullptr);

    // Shown and selected again, the field takes typing at once.
    ui["Canvas"].SetActive(true);
    ui.UI().SetSelectedGameObject(&ui["Canvas/Field"]);
    // The new edit starts with the caret at the end of the kept text, so the letter follows it.
    ui.Type("e");
    EXPECT_EQ(field.text, "Anne");
}

TEST(InputField, PlaceholderShowsOnlyWhileTheTextIsEmpty) {
    UiScene ui(FieldScene(R"("text": "kept")"));
    EXPECT_FALSE(ui.Get<Text>("Canvas/Field/Hint").enabled);
    // The text is written directly, past typing and its events, so a frame must run before the
    // labels catch up.
    ui.Get<InputField>("Canvas/Field").text.clear();
    ui.Frames(1);
    EXPECT_TRUE(ui.Get<Text>("Canvas/Field/Hint").enabled);
    EXPECT_EQ(ui.Get<Text>("Canvas/Field/Text").text, "");
}
