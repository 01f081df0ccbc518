#pragma once

#include <memory>
#include <string>

#include "toolkit/Variable.h"

namespace toolkit {

/// A value in a condition: a variable, or a literal when var is null.
struct Operand {
    const Variable* var = nullptr;
    VariableValue literal;

    const VariableValue& Get() const { return var ? var->Value() : literal; }
};

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

/// A condition of the story format, evaluated against the variables' present values.
struct Condition {
    enum class Kind { Truthy, Compare, Not, And, Or };
    Kind kind = Kind::Truthy;
    CompareOp op = CompareOp::Equal;
    Operand a, b;
    std::unique_ptr<Condition> left, right;

    bool Evaluate() const;
    /// As written in a story file, for listings.
    std::string Describe() const;
};

/// Compares two values; numbers with numbers, otherwise kinds must match (else false).
bool Compare(const VariableValue& a, CompareOp op, const VariableValue& b);
const char* OpText(CompareOp op);

}  // namespace toolkit
