#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace toolkit {

enum class VariableKind { Boolean, Integer, Float, String };

using VariableValue = std::variant<bool, int, float, std::string>;

/// "boolean", "integer", "float" or "string".
const char* KindName(VariableKind kind);
VariableKind KindOf(const VariableValue& value);
/// As the player reads it: true/false, 12, 1.5, the text.
std::string ToText(const VariableValue& value);
/// A literal of the story format: true/false, 12, -1.5, "text" (with \" and \\).
std::optional<VariableValue> ParseLiteral(std::string_view text);

/// A story variable of a flowchart.
class Variable {
  public:
    Variable(std::string name, VariableValue initial)
        : name_(std::move(name)), kind_(KindOf(initial)), initial_(initial), value_(std::move(initial)) {}

    const std::string& Name() const { return name_; }
    VariableKind Kind() const { return kind_; }
    const VariableValue& Value() const { return value_; }
    /// False, changing nothing, when the value is of another kind (an integer is taken for a float).
    bool Set(const VariableValue& value);
    void Reset() { value_ = initial_; }
    /// Kept in the settings store across chapters: read when the story loads, written when it changes.
    bool IsGlobal() const { return global_; }
    void SetGlobal(bool global) { global_ = global; }

    bool BoolValue() const;
    int IntValue() const;
    float FloatValue() const;
    std::string StringValue() const { return ToText(value_); }

  private:
    std::string name_;
    VariableKind kind_;
    VariableValue initial_;
    VariableValue value_;
    bool global_ = false;
};

}  // namespace toolkit
