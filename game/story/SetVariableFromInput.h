#pragma once

#include <string>

#include "toolkit/Command.h"
#include "toolkit/Variable.h"

/// Pauses the story while the player types a value into the input dialog, then stores it in a story
/// variable of any of the four kinds.
class SetVariableFromInput : public toolkit::Command {
  public:
    toolkit::Variable* Variable = nullptr;
    /// Shown as written: neither substituted nor translated.
    std::string Label;
    std::string Placeholder;

    void OnEnter() override;
    /// The story stopped while waiting (a load, a restart, the scene's end): the dialog closes and a late
    /// answer is dropped.
    void OnStopExecuting() override;
    /// Stores the text, converted to the variable's kind, and lets the story go on.
    void OnInputSubmit(std::string value);
};

/// The typed text as a story value of the kind: "true" in any case or "1" is true; whole numbers with an
/// optional sign and surrounding spaces; decimals with a point. Text that does not convert gives false or 0.
toolkit::VariableValue ConvertInput(const std::string& value, toolkit::VariableKind kind);
