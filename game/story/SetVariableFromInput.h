#pragma once

#include <string>

#include "engine/device/SystemLanguage.h"
#include "toolkit/Command.h"
#include "toolkit/Variable.h"

/// Pauses the story while the player types a value into the input dialog, then stores it in a story
/// variable of any of the four kinds.
class SetVariableFromInput : public toolkit::Command, public toolkit::Localizable {
  public:
    toolkit::Variable* Variable = nullptr;
    /// Both translated through the flowchart's string table (the placeholder under the label's id and
    /// ".placeholder"); not substituted.
    std::string Label;
    std::string Placeholder;
    /// The story file's line identifier; empty: one made from the item number.
    std::string lineId;

    std::string GetStandardText() const override { return Label; }
    void SetStandardText(const std::string& text) override { Label = text; }
    std::string GetHintText() const override { return Placeholder; }
    void SetHintText(const std::string& text) override { Placeholder = text; }
    std::string GetDescription() const override { return "the prompt of a typed answer"; }
    std::string GetStringId() const override;
    std::string_view LineId() const override { return lineId; }

    void OnEnter() override;
    /// Sets Variable to what the player types.
    void Successors(toolkit::Step& step) const override;
    /// The story stopped while waiting (a load, a restart, the scene's end): the dialog closes and a late
    /// answer is dropped.
    void OnStopExecuting() override;
    /// Stores the text, converted to the variable's kind, and lets the story go on.
    void OnInputSubmit(const std::string& value);
};

/// How the device's culture writes decimals: the decimal separator, and the digit group separator that may
/// stand in the whole part.
struct NumberFormat {
    char decimal = '.';
    char group = ',';
};

/// The number format of the device's language: a decimal comma for most of continental Europe and South
/// America, a point elsewhere.
NumberFormat NumberFormatOf(engine::SystemLanguage language);

/// The typed text as a story value of the kind: "true" in any case or "1" is true; whole numbers with an
/// optional sign and surrounding spaces; decimals in the device's number format. Text that does not convert
/// gives false or 0.
toolkit::VariableValue ConvertInput(const std::string& value, toolkit::VariableKind kind,
                                    NumberFormat format = {});
