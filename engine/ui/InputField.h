#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

/// A one-line text entry. Selecting it starts an edit: typed text goes in at the caret, Backspace removes
/// the character before it, Left and Right move it. Return ends the edit and keeps the field selected;
/// Return again, or a press on the field, starts a new one. Moving the selection elsewhere ends it too.
class InputField : public Selectable {
  public:
    /// What typing may enter. Integer: digits and a leading minus; Decimal: also one point; Alphanumeric:
    /// ASCII letters and digits; Name: letters, single spaces and one apostrophe, each word capitalised;
    /// Email: the characters of an address with one @; Password: anything, shown masked.
    enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Name, Email, Password };

    /// UTF-8.
    std::string text;
    /// Shown while the text is empty (its graphics are enabled then and disabled otherwise).
    Ref<SceneObject> placeholder;
    /// Shows the text.
    Ref<Text> textComponent;
    /// Most characters (code points) the text takes by typing; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    /// Caret blinks per second.
    float caretBlinkRate = 0.85f;
    /// Raised with the text after each change by typing.
    SceneEvent<std::string> onValueChanged;
    /// Raised with the text when an edit ends, by Return or by the selection moving elsewhere; not when
    /// the field is hidden.
    SceneEvent<std::string> onEndEdit;

    bool IsEditing() const { return editing_; }
    /// Byte offset into DisplayText() where the caret stands.
    size_t CaretPosition() const;
    /// Whether the blinking caret is on now; always on right after an edit.
    bool CaretVisible() const;
    /// The text as shown: one '*' per character for passwords.
    std::string DisplayText() const;

    /// Inserts typed text at the caret, keeping only what the content type and the limit allow.
    void Type(std::string_view typed);
    void Backspace();
    /// Moves the caret by a number of characters, within the text.
    void MoveCaret(int characters);
    /// Starts an edit if none runs and the field is interactable: the caret goes to the end.
    void BeginEdit();
    /// Ends the edit if one runs, raising onEndEdit with the text.
    void EndEdit();
    /// Writes the shown text into textComponent and shows the placeholder only while the text is empty.
    void UpdateDisplay();

    void OnSelect() override;
    void OnDeselect() override;
    void OnText(std::string_view typed) override;
    void OnLayout() override { UpdateDisplay(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    bool OnKey(Key key) override;

  private:
    bool Accepts(char32_t c, std::string_view before, size_t caretByte) const;
    size_t Caret() const;
    void Touch();

    bool editing_ = false;
    size_t caret_ = 0;
    double lastEdit_ = 0;
    // The placeholder's graphics, found again when it or the hierarchy changes.
    ObjectId hintId_;
    uint64_t hintVersion_ = 0;
    std::vector<Ref<Graphic>> hintGraphics_;
};

}  // namespace engine
