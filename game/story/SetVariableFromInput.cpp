#include "game/story/SetVariableFromInput.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "game/story/InputDialog.h"
#include "toolkit/CommandRegistry.h"

namespace {

const auto registration = toolkit::RegisterCommand<SetVariableFromInput>(
                              {.name = "Set Variable From Input",
                               .category = "Variable",
                               .help = "Sets a Boolean, Integer, Float or String variable from Input Dialog"})
                              .Param("Variable", &SetVariableFromInput::Variable)
                              .Param("Label", &SetVariableFromInput::Label)
                              .Param("Placeholder", &SetVariableFromInput::Placeholder);

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsTrue(const std::string& value) {
    std::string lower;
    for (char c : value)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "true" || value == "1";
}

int ToInteger(const std::string& value) {
    std::string_view s = Trimmed(value);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    int out = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && !s.empty() ? out : 0;
}

float ToFloat(const std::string& value) {
    std::string_view s = Trimmed(value);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    float out = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && !s.empty() && std::isfinite(out) ? out : 0;
}

}  // namespace

toolkit::VariableValue ConvertInput(const std::string& value, toolkit::VariableKind kind) {
    switch (kind) {
        case toolkit::VariableKind::Boolean:
            return IsTrue(value);
        case toolkit::VariableKind::Integer:
            return ToInteger(value);
        case toolkit::VariableKind::Float:
            return ToFloat(value);
        case toolkit::VariableKind::String:
            break;
    }
    return value;
}

void SetVariableFromInput::OnEnter() {
    InputDialog* dialog = InputDialog::GetInputDialog();
    if (!dialog || !Variable) {
        Continue();
        return;
    }
    dialog->Owner().SetActive(true);
    dialog->InitializeInputField(
        Label, Placeholder,
        engine::Delegate<void(std::string)>::Bind<&SetVariableFromInput::OnInputSubmit>(this));
}

void SetVariableFromInput::OnStopExecuting() {
    InputDialog* dialog = InputDialog::activeInputDialog.Get();
    if (!dialog)
        return;
    dialog->Clear();
    dialog->Callback = {};
    dialog->Owner().SetActive(false);
}

void SetVariableFromInput::OnInputSubmit(std::string value) {
    Variable->Set(ConvertInput(value, Variable->Kind()));
    if (InputDialog* dialog = InputDialog::GetInputDialog())
        dialog->Owner().SetActive(false);
    Continue();
}
