/*
 * Types text into an input field that carries an EmojiFilter and checks what stays and whether the
 * note about emoji is shown. Field loads the scene, runs a frame and begins editing, so a test can
 * type at once. Typing is checked without running a frame; text assigned directly is checked after
 * one.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "game/menu/EmojiFilter.h"
#include "support/TestEngine.h"

namespace {

const char* kScene =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
  "children": [{"name": "Field", "components": [{"type": "RectTransform"}, {"type": "InputField"},
                                                {"type": "EmojiFilter", "message": "Canvas/Field/NoEmoji"}],
                "children": [{"name": "NoEmoji", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";

struct Field {
    testing_support::TestEngine e{testing_support::TestEngine::Files{{"build.json", R"({"scenes": ["A"]})"},
                                                                     {"scenes/A.json", kScene}}};
    Field() {
        e->GetScenes().LoadScene("A");
        e.Frames(1);
        Input().BeginEdit();
    }
    engine::InputField& Input() { return *e->GetScenes().Find("Field")->GetComponent<engine::InputField>(); }
    bool Told() { return e->GetScenes().Find("Field")->FindChild("NoEmoji")->ActiveSelf(); }
};

}  // namespace

TEST(EmojiFilter, KeepsEveryLetterOfTheGamesLanguagesAndEveryEmojiOut) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // Emoji made of several code points must go completely, joiners and variation marks included.
    // A keycap leaves its plain digit, so "1️⃣ 🇹🇭 ⭐ ☀" becomes 1 and three spaces.
    for (const Case& c :
         {Case{"Ana 🌸", "Ana "}, Case{"Zoë ñandú ação", "Zoë ñandú ação"}, Case{"สมชาย", "สมชาย"},
          Case{"❤️Lu", "Lu"}, Case{"👩‍👩‍👧 family", " family"},
          Case{"1️⃣ 🇹🇭 ⭐ ☀", "1   "}, Case{"O'Neil-Smith, Jr. (2)", "O'Neil-Smith, Jr. (2)"}}) {
        Field f;
        f.Input().Type(c.typed);
        EXPECT_EQ(f.Input().text, c.kept) << c.typed;
        // The note shows exactly when something was dropped. Wrapping one side in std::string
        // compares the text and not the pointers.
        EXPECT_EQ(f.Told(), std::string(c.typed) != c.kept) << c.typed;
    }
}

TEST(EmojiFilter, TheCaretStaysAfterWhatWasTypedAndTheNoteGoesWithTheNextChange) {
    Field f;
    f.Input().Type("AnaLu");
    // The caret goes from 5 to 3, between Ana and Lu. Only the space of the next input is kept,
    // which puts the caret at 4, where B then lands.
    f.Input().MoveCaret(-2);
    f.Input().Type("🐱 ");
    EXPECT_EQ(f.Input().text, "Ana Lu");
    EXPECT_TRUE(f.Told());
    f.Input().Type("B");
    EXPECT_EQ(f.Input().text, "Ana BLu");
    EXPECT_FALSE(f.Told());
    f.Input().Type("🎉");
    EXPECT_TRUE(f.Told());
    // Removes B, which shows that the dropped emoji didn't move the caret.
    f.Input().Backspace();
    EXPECT_EQ(f.Input().text, "Ana Lu");
    EXPECT_FALSE(f.Told());

    // A text set by code, as for the story's next question, takes the note away too.
    f.Input().Type("🎉");
    f.e.Frames(1);
    EXPECT_TRUE(f.Told());
    // Bypasses the field's typing methods, so the change is noticed only when the next frame runs.
    f.Input().text.clear();
    f.e.Frames(1);
    EXPECT_FALSE(f.Told());
}
