/*
 * Edits text at a caret, filtering what is typed by content type. An edit starts on selection, a
 * press or Return and ends on Return, deselection or disabling; the platform's text input is
 * switched on and off with it. The caret is counted in characters and turned into a byte offset
 * where the UTF-8 text is changed. Type and Backspace change the text, restart the caret's
 * blinking through Touch and then raise onValueChanged. UpdateDisplay brings the text, or a mask
 * for passwords, to the Text component and shows the placeholder while the text is empty.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Letters of other scripts (Thai, accented Latin) count as letters for names.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || c >= 0x80;
}

// The character that ends at caretByte, or 0 at the start. Bytes of the form 10xxxxxx continue a
// UTF-8 character, so the loop steps back over them to the first byte: from the end of "é" (C3 A9)
// it passes A9 and stops at C3.
char32_t Before(std::string_view text, size_t caretByte) {
    if (caretByte == 0)
        return 0;
    size_t start = caretByte - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return utf8::Next(text, start);
}

char32_t After(std::string_view text, size_t caretByte) {
    return caretByte < text.size() ? utf8::Next(text, caretByte) : 0;
}

void SetTextInput(const Services* services, bool on) {
    if (services)
        services->GetBackend().SetTextInput(on);
}

}  // namespace

// text is a reflected field and may shrink without caret_ being told, so readers go through this
// clamp.
size_t InputField::Caret() const {
    return std::min(caret_, utf8::Length(text));
}

// Measured in the displayed text: after "é" the caret is at byte 2, but at byte 1 behind a
// password's single '*'.
size_t InputField::CaretPosition() const {
    return utf8::Offset(DisplayText(), Caret());
}

bool InputField::CaretVisible() const {
    if (!editing_)
        return false;
    if (caretBlinkRate <= 0)
        return true;
    // At a rate of 2 the period is 0.5, and the caret shows for the first 0.25 after lastEdit_, so
    // it is visible right after typing.
    double period = 1.0 / caretBlinkRate;
    return std::fmod(GetServices().Now() - lastEdit_, period) < period / 2;
}

std::string InputField::DisplayText() const {
    return contentType == ContentType::Password ? std::string(utf8::Length(text), '*') : text;
}

// Judges one character against the whole text as it stands; before also holds what follows the
// caret. The rules work per character, so a half-typed "-" passes as an Integer.
bool InputField::Accepts(char32_t c, std::string_view before, size_t caretByte) const {
    char32_t prev = Before(before, caretByte), next = After(before, caretByte);
    bool signFirst = !before.empty() && before[0] == '-';
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Integer:
        case ContentType::Decimal:
            // Nothing goes in front of the sign.
            if (caretByte == 0 && signFirst)
                return false;
            if (IsDigit(c))
                return true;
            if (c == '-')
                return caretByte == 0;
            return c == '.' && contentType == ContentType::Decimal &&
                   before.find('.') == std::string_view::npos;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::Name:
            if (IsLetter(c))
                return true;
            // A space may not lead, stand next to another or follow an apostrophe.
            if (c == ' ')
                return prev != 0 && prev != ' ' && prev != '\'' && next != ' ';
            return c == '\'' && IsLetter(prev) && before.find('\'') == std::string_view::npos;
        case ContentType::Email:
            if (IsAsciiLetter(c) || IsDigit(c))
                return true;
            if (c == '@')
                return before.find('@') == std::string_view::npos;
            // Refuses a dot next to another on either side, as in "a..b".
            if (c == '.')
                return prev != '.' && next != '.';
            return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
    }
    return false;
}

// Takes characters one at a time, moving the character and byte positions together, so that each
// is judged against the text with the earlier ones in it. The event is raised at most once per
// call.
void InputField::Type(std::string_view typed) {
    if (!IsInteractable())
        return;
    size_t caret = Caret(), count = utf8::Length(text);
    size_t caretByte = utf8::Offset(text, caret);
    bool changed = false;
    for (size_t i = 0; i < typed.size();) {
        char32_t c = utf8::Next(typed, i);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit))
            break;
        if (c < 0x20 || c == 0x7F)
            continue;
        // "mary ann" becomes "Mary Ann"; a letter after an apostrophe stays small.
        if (contentType == ContentType::Name && c >= 'a' && c <= 'z') {
            char32_t prev = Before(text, caretByte);
            if (prev == 0 || prev == ' ')
                c = c - 'a' + 'A';
        }
        if (!Accepts(c, text, caretByte))
            continue;
        std::string piece;
        utf8::Append(piece, c);
        text.insert(caretByte, piece);
        caretByte += piece.size();
        ++caret;
        ++count;
        changed = true;
    }
    caret_ = caret;
    Touch();
    if (changed)
        onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    size_t caret = Caret();
    if (!IsInteractable() || caret == 0)
        return;
    // The range spans all bytes of the character before the caret, two for "é".
    size_t from = utf8::Offset(text, caret - 1), to = utf8::Offset(text, caret);
    text.erase(from, to - from);
    caret_ = caret - 1;
    Touch();
    onValueChanged.Invoke(text);
}

void InputField::MoveCaret(int characters) {
    // Signed, so that a step back from 0 gives -1 and is clamped, where size_t would wrap around.
    auto moved = static_cast<long long>(Caret()) + characters;
    caret_ = static_cast<size_t>(std::clamp<long long>(moved, 0, static_cast<long long>(utf8::Length(text))));
    Touch();
}

void InputField::BeginEdit() {
    if (editing_ || !IsInteractable())
        return;
    editing_ = true;
    caret_ = utf8::Length(text);
    Touch();
    SetTextInput(FindServices(), true);
}

void InputField::EndEdit() {
    if (!editing_)
        return;
    // Cleared before the event, so a handler that moves the selection, and so gets here again
    // through OnDeselect, does not end the edit twice.
    editing_ = false;
    SetTextInput(FindServices(), false);
    onEndEdit.Invoke(text);
}

void InputField::UpdateDisplay() {
    if (Text* shown = textComponent.Get()) {
        if (contentType == ContentType::Password) {
            std::string masked = DisplayText();
            if (shown->text != masked)
                shown->text = std::move(masked);
        } else if (shown->text != text) {
            shown->text = text;
        }
    }
    SceneObject* hint = placeholder.Get();
    if (!hint)
        return;
    // The placeholder's graphics are gathered again if it is another object or the hierarchy
    // version has moved; otherwise the list is reused.
    if (hint->Id() != hintId_ || hintVersion_ != SceneObject::HierarchyVersion()) {
        hintId_ = hint->Id();
        hintVersion_ = SceneObject::HierarchyVersion();
        hintGraphics_.clear();
        for (const auto& c : hint->Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()))
                hintGraphics_.emplace_back(g);
    }
    bool show = text.empty();
    // SetEnabled is called just for a change, and references that no longer yield a graphic are
    // skipped.
    for (size_t i = 0; i < hintGraphics_.size(); ++i)
        if (Graphic* g = hintGraphics_[i].Get(); g && g->enabled != show)
            g->SetEnabled(show);
}

void InputField::Touch() {
    if (const Services* services = FindServices())
        lastEdit_ = services->Now();
}

void InputField::OnSelect() {
    BeginEdit();
}

void InputField::OnDeselect() {
    EndEdit();
}

void InputField::OnText(std::string_view typed) {
    if (editing_)
        Type(typed);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    GetServices().GetUI().Widgets().Add(*this);
}

void InputField::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
    // Hiding the field drops the edit without announcing an end that the player did not make.
    if (editing_)
        SetTextInput(FindServices(), false);
    editing_ = false;
    Selectable::OnDisable();
}

void InputField::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    // Selecting the same object again calls no OnSelect, so a press on a field whose edit was
    // ended by Return starts a new one here.
    if (IsSelected())
        BeginEdit();
}

// While editing, Left and Right count as used even at the ends of the text, so they do not move
// the selection. Up and Down are left to navigation, which ends the edit if it selects another
// control.
bool InputField::OnKey(Key key) {
    if (key == Key::Return && IsInteractable()) {
        if (editing_)
            EndEdit();
        else
            BeginEdit();
        return true;
    }
    if (!editing_)
        return false;
    switch (key) {
        case Key::Backspace:
            Backspace();
            return true;
        case Key::Left:
            MoveCaret(-1);
            return true;
        case Key::Right:
            MoveCaret(1);
            return true;
        // Counted as used, so that EventSystem does not turn it into a submit.
        case Key::Space:  // arrives as typed text too
            return true;
        default:
            return false;
    }
}

namespace {
const bool contentTypeNames = (RegisterEnumNames(typeid(InputField::ContentType), {{"Standard", 0},
                                                                                   {"Integer", 1},
                                                                                   {"Decimal", 2},
                                                                                   {"Alphanumeric", 3},
                                                                                   {"Name", 4},
                                                                                   {"Email", 5},
                                                                                   {"Password", 6}}),
                               true);
const auto inputFieldType = ReflectSelectable<InputField>("InputField")
                                .Field("text", &InputField::text)
                                .Field("placeholder", &InputField::placeholder)
                                .Field("textComponent", &InputField::textComponent)
                                .Field("characterLimit", &InputField::characterLimit)
                                .Field("contentType", &InputField::contentType)
                                .Field("caretBlinkRate", &InputField::caretBlinkRate)
                                .Field("onValueChanged", &InputField::onValueChanged)
                                .Field("onEndEdit", &InputField::onEndEdit);
}  // namespace

}  // namespace engine
