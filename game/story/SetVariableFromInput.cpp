/*
 * Asks the player for a typed value, turns the text into the kind of the target variable and
 * stores it before the story goes on. OnEnter opens the input dialog and leaves the command
 * waiting; the dialog's delegate later calls OnInputSubmit, which converts, stores and continues.
 * OnStopExecuting is the other way out and stores nothing. The number helpers accept the whole
 * text or give 0, and decimals follow the device's language.
 */
#include "game/story/SetVariableFromInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "game/story/InputDialog.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace {

// The registration happens as a side effect of initialising this constant, during static
// initialisation.
const auto registration = toolkit::RegisterCommand<SetVariableFromInput>(
                              {.name = "Set Variable From Input",
                               .category = "Variable",
                               .help = "Sets a Boolean, Integer, Float or String variable from Input Dialog"})
                              .Param("Variable", &SetVariableFromInput::Variable)
                              .Param("Label", &SetVariableFromInput::Label)
                              .Param("Placeholder", &SetVariableFromInput::Placeholder)
                              .LineId(&SetVariableFromInput::lineId);

bool IsSpace(char c) {
    // The cast matters for bytes above 127: passing a negative char to isspace is undefined
    // behaviour.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The result points into the caller's string, so it must not outlive it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Blanks are not trimmed here, unlike for numbers: "TRUE" is true, " true" is false.
bool IsTrue(const std::string& value) {
    std::string lower;
    for (char c : value)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true" || value == "1";
}

int ToInteger(const std::string& value) {
    std::string_view s = Trimmed(value);
    // from_chars takes a minus but no plus, so the plus is removed first; without the check below,
    // "+-5" would then read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-')
            return 0;
    }
    int out = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Requiring end to reach the last character rejects "12abc"; a number too large for int sets
    // error and also gives 0.
    return error == std::errc() && end == s.data() + s.size() && !s.empty() ? out : 0;
}

// A decimal number as the culture writes it: blanks around it, a sign, digits with group separators in the
// whole part, the decimal separator, an exponent.
float ToFloat(const std::string& value, NumberFormat format) {
    // Rewrites the text into the form from_chars reads: with a decimal comma and point groups,
    // "-1.234,5" becomes "-1234.5".
    std::string_view s = Trimmed(value);
    std::string plain;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        plain += s[i++] == '-' ? "-" : "";
    bool digits = false;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == format.group); ++i)
        if (s[i] != format.group) {
            plain += s[i];
            digits = true;
        }
    if (i < s.size() && s[i] == format.decimal) {
        plain += '.';
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
            plain += s[i];
            digits = true;
        }
    }
    // An exponent counts only after at least one digit, and needs digits of its own: "5e" gives 0.
    if (digits && i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        size_t start = i;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
            plain += s[i];
        if (i == start)
            return 0;
    }
    // Anything left over, such as a second decimal separator, voids the whole number.
    if (!digits || i != s.size())
        return 0;
    float out = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), out);
    return error == std::errc() && end == plain.data() + plain.size() && std::isfinite(out) ? out : 0;
}

}  // namespace

NumberFormat NumberFormatOf(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    static constexpr L kPointGroups[] = {
        L::Spanish,    L::Portuguese,    L::German,    L::Italian,   L::Dutch,  L::Danish,
        L::Indonesian, L::Turkish,       L::Greek,     L::Catalan,   L::Basque, L::Romanian,
        L::Vietnamese, L::SerboCroatian, L::Slovenian, L::Icelandic, L::Faroese};
    static constexpr L kSpaceGroups[] = {L::French,    L::Russian,    L::Ukrainian, L::Belarusian,
                                         L::Bulgarian, L::Czech,      L::Slovak,    L::Polish,
                                         L::Finnish,   L::Norwegian,  L::Swedish,   L::Estonian,
                                         L::Latvian,   L::Lithuanian, L::Hungarian, L::Afrikaans};
    if (std::find(std::begin(kPointGroups), std::end(kPointGroups), language) != std::end(kPointGroups))
        return {',', '.'};
    if (std::find(std::begin(kSpaceGroups), std::end(kSpaceGroups), language) != std::end(kSpaceGroups))
        return {',', ' '};
    // Languages in neither table end here, English among them.
    return {'.', ','};
}

toolkit::VariableValue ConvertInput(const std::string& value, toolkit::VariableKind kind,
                                    NumberFormat format) {
    switch (kind) {
        case toolkit::VariableKind::Boolean:
            return IsTrue(value);
        case toolkit::VariableKind::Integer:
            return ToInteger(value);
        case toolkit::VariableKind::Float:
            return ToFloat(value, format);
        case toolkit::VariableKind::String:
            break;
    }
    // Strings keep the player's text exactly, blanks included.
    return value;
}

std::string SetVariableFromInput::GetStringId() const {
    return lineId.empty() ? "INPUT." + GetFlowchart().localizationId + "." + std::to_string(ItemId())
                          : lineId;
}

void SetVariableFromInput::OnEnter() {
    InputDialog* dialog = InputDialog::GetInputDialog(GetFlowchart().GetServices());
    // Without a dialog or a variable no answer could arrive or be stored, so the command is
    // skipped instead of waiting forever.
    if (!dialog || !Variable) {
        Continue();
        return;
    }
    dialog->Owner().SetActive(true);
    dialog->InitializeInputField(
        Label, Placeholder,
        engine::Delegate<void(std::string)>::Bind<&SetVariableFromInput::OnInputSubmit>(this));
}

void SetVariableFromInput::Successors(toolkit::Step& step) const {
    Command::Successors(step);
    // Set after the base call, so that nothing the base writes to the step can replace it.
    step.sets = Variable;
}

void SetVariableFromInput::OnStopExecuting() {
    InputDialog* dialog = InputDialog::activeInputDialog.Get();
    if (!dialog)
        return;
    dialog->Clear();
    // The delegate is bound to this command, so emptying it keeps a later submit from reaching it.
    dialog->Callback = {};
    dialog->Owner().SetActive(false);
}

void SetVariableFromInput::OnInputSubmit(const std::string& value) {
    const engine::Services& services = GetFlowchart().GetServices();
    NumberFormat format = NumberFormatOf(services.GetDevice().Language());
    // Variable is not null here, because OnEnter opens the dialog only when it is set.
    Variable->Set(ConvertInput(value, Variable->Kind(), format));
    // A typed answer stays: stepping back stops here.
    GetFlowchart().Rollback().Clear();
    // Hidden before Continue: if the next command opens the same dialog at once, hiding it
    // afterwards would close that new question.
    if (InputDialog* dialog = InputDialog::GetInputDialog(services))
        dialog->Owner().SetActive(false);
    Continue();
}
