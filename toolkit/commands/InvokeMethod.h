#pragma once

#include <optional>
#include <string>

#include "toolkit/Command.h"
#include "toolkit/Condition.h"

namespace toolkit {

/// Calls a public method of a scene component by name, with an optional argument and result.
class InvokeMethod : public Command {
  public:
    /// The component's registered type name.
    std::string typeName;
    /// The path of the object that carries it; empty: the first active one in the loaded scenes.
    std::string objectPath;
    std::string methodName;
    std::optional<Operand> argument;
    /// Receives the result; null: the result is dropped.
    Variable* result = nullptr;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

}  // namespace toolkit
