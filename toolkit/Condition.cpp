/*
 * Evaluates a tree of conditions whose leaves test or compare operands and whose inner nodes
 * combine left and right. Evaluate reads the operands afresh on each call, Compare picks its rule
 * from the kinds of both values, and Describe turns the same tree back into text.
 */
#include "toolkit/Condition.h"

namespace toolkit {

namespace {

// Text is judged only by being empty or not, so the strings "0" and "false" both count as true.
bool Truthy(const VariableValue& v) {
    switch (KindOf(v)) {
        case VariableKind::Boolean:
            return std::get<bool>(v);
        case VariableKind::Integer:
            return std::get<int>(v) != 0;
        case VariableKind::Float:
            return std::get<float>(v) != 0;
        case VariableKind::String:
            return !std::get<std::string>(v).empty();
    }
    return false;
}

bool IsNumber(const VariableValue& v) {
    return KindOf(v) == VariableKind::Integer || KindOf(v) == VariableKind::Float;
}

// Call it only after IsNumber, since std::get throws for the other kinds. A double holds a 32-bit
// int and a float exactly, so 16777217 stays different from 16777216.0, which it would equal as a
// float.
double AsNumber(const VariableValue& v) {
    return KindOf(v) == VariableKind::Integer ? std::get<int>(v) : std::get<float>(v);
}

template <class T>
bool Ordered(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Equal:
            return a == b;
        case CompareOp::NotEqual:
            return a != b;
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessOrEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterOrEqual:
            return a >= b;
    }
    return false;
}

std::string OperandText(const Operand& o) {
    if (o.var)
        return "$" + o.var->Name();
    // The quotes tell the text "3" from the number 3 in a description.
    if (KindOf(o.literal) == VariableKind::String)
        return "\"" + std::get<std::string>(o.literal) + "\"";
    return ToText(o.literal);
}

}  // namespace

const char* OpText(CompareOp op) {
    static const char* texts[] = {"==", "!=", "<", "<=", ">", ">="};
    // Indexed by the enumerator's value, so the order here must follow the declaration of
    // CompareOp.
    return texts[static_cast<int>(op)];
}

bool Compare(const VariableValue& a, CompareOp op, const VariableValue& b) {
    if (IsNumber(a) && IsNumber(b)) {
        if (KindOf(a) == VariableKind::Integer && KindOf(b) == VariableKind::Integer)
            return Ordered(std::get<int>(a), op, std::get<int>(b));
        return Ordered(AsNumber(a), op, AsNumber(b));
    }
    // For mixed kinds that are not both numbers every operator gives false, even NotEqual: the
    // text "3" != 3 does not hold.
    if (KindOf(a) != KindOf(b))
        return false;
    if (KindOf(a) == VariableKind::String)
        return Ordered(std::get<std::string>(a), op, std::get<std::string>(b));
    // Booleans have no order here, so even true <= true gives false.
    if (op != CompareOp::Equal && op != CompareOp::NotEqual)
        return false;
    return Ordered(std::get<bool>(a), op, std::get<bool>(b));
}

bool Condition::Evaluate() const {
    switch (kind) {
        case Kind::Truthy:
            return Truthy(a.Get());
        case Kind::Compare:
            return Compare(a.Get(), op, b.Get());
        case Kind::Not:
            return !left->Evaluate();
        case Kind::And:
            // The right side is skipped when the left one is false. Both children must be set for
            // And and Or, while Not uses only left.
            return left->Evaluate() && right->Evaluate();
        case Kind::Or:
            return left->Evaluate() || right->Evaluate();
    }
    return false;
}

std::string Condition::Describe() const {
    switch (kind) {
        case Kind::Truthy:
            return OperandText(a);
        case Kind::Compare:
            return OperandText(a) + " " + OpText(op) + " " + OperandText(b);
        case Kind::Not:
            return "not " + left->Describe();
        case Kind::And:
            // The parentheses keep the grouping readable when nodes nest, as in ($a and ($b or
            // $c)).
            return "(" + left->Describe() + " and " + right->Describe() + ")";
        case Kind::Or:
            return "(" + left->Describe() + " or " + right->Describe() + ")";
    }
    return {};
}

}  // namespace toolkit
