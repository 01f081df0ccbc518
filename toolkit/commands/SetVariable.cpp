/*
 * Works out a variable's new value from its current value, an operation and an operand, and offers
 * the result in two ways. OnEnter stores it at once and then continues, while Successors describes
 * the same change as a closure plus the variables it reads. Both go through Combined, so what runs
 * and what is described follow one rule.
 */
#include "toolkit/commands/SetVariable.h"

#include "toolkit/CommandRegistry.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {

const auto registration =
    RegisterCommand<SetVariable>({.name = "Set Variable",
                                  .category = "Variable",
                                  .help = "Sets a Boolean, Integer, Float or String variable.",
                                  .writtenAs = "write $NAME = VALUE"});

VariableValue Combined(const Variable& v, SetVariable::Op op, const VariableValue& x) {
    if (op == SetVariable::Op::Toggle)
        return !v.BoolValue();
    if (op == SetVariable::Op::Assign)
        return x;
    // Past this point the operand must fit the variable's kind, or std::get throws; only a Float
    // variable also takes an Integer operand. Integer 5 with Subtract 3 gives 5 + -1 * 3 = 2.
    int sign = op == SetVariable::Op::Add ? 1 : -1;
    switch (v.Kind()) {
        case VariableKind::Integer:
            return v.IntValue() + sign * std::get<int>(x);
        case VariableKind::Float:
            return v.FloatValue() + static_cast<float>(sign) * (KindOf(x) == VariableKind::Integer
                                                                    ? static_cast<float>(std::get<int>(x))
                                                                    : std::get<float>(x));
        case VariableKind::String:
            return v.StringValue() + std::get<std::string>(x);
        case VariableKind::Boolean:
            break;
    }
    return v.Value();
}

}  // namespace

void SetVariable::OnEnter() {
    variable->Set(Combined(*variable, op, value.Get()));
    Continue();
}

void SetVariable::Successors(Step& step) const {
    Command::Successors(step);
    step.sets = variable;
    // Evaluated when called, not here, and it captures this, so the command must outlive the
    // step's use of it.
    step.value = [this] { return Combined(*variable, op, value.Get()); };
    if (value.var)
        step.reads.push_back(value.var);
    else if (op == Op::Assign)
        step.constant = value.literal;
}

std::string SetVariable::GetSummary() const {
    // Indexed by the numeric value of Op, so the order must match the enum.
    static const char* ops[] = {"=", "+=", "-=", "toggle"};
    std::string s = "$" + variable->Name() + " " + ops[static_cast<int>(op)];
    if (op == Op::Toggle)
        return s;
    if (value.var)
        return s + " $" + value.var->Name();
    if (KindOf(value.literal) == VariableKind::String)
        return s + " \"" + std::get<std::string>(value.literal) + "\"";
    return s + " " + ToText(value.literal);
}

}  // namespace toolkit
