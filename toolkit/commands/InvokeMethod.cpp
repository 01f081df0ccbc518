/*
 * Finds a component type by its registered name, picks a target in the scene and calls the method
 * through the engine's type information, converting values between story variables and engine
 * values on the way in and out. Each step depends on the one before, and a failure ends the
 * command through Fail with a message instead of Continue. Successors describes the same call,
 * with the variables it reads and sets, without making it.
 */
#include "toolkit/commands/InvokeMethod.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {

const auto registration =
    RegisterCommand<InvokeMethod>({.name = "Invoke Method",
                                   .category = "Scripting",
                                   .help = "Calls a method of a scene component by name.",
                                   .writtenAs = "write call TYPE.METHOD"});

engine::Value ToEngineValue(const VariableValue& v) {
    return std::visit([](const auto& x) { return engine::Value(x); }, v);
}

// Accepts only the exact types bool, int, float and string; nothing is converted between them
// here, and any other content gives nullopt.
std::optional<VariableValue> FromEngineValue(const engine::Value& v) {
    if (auto* b = std::get_if<bool>(&v))
        return *b;
    if (auto* i = std::get_if<int>(&v))
        return *i;
    if (auto* f = std::get_if<float>(&v))
        return *f;
    if (auto* s = std::get_if<std::string>(&v))
        return *s;
    return std::nullopt;
}

// A given path is resolved with the type's own test, so the object found is a component of that
// type. Returns null when nothing matches.
engine::Component* FindTarget(const engine::Services& services, const engine::TypeInfo& type,
                              const std::string& objectPath) {
    auto& scenes = services.GetScenes();
    if (!objectPath.empty()) {
        const engine::Object* found = ResolvePath(services, objectPath, type.isInstance);
        return const_cast<engine::Component*>(static_cast<const engine::Component*>(found));
    }
    engine::Component* found = nullptr;
    scenes.VisitObjects(
        [&](const engine::SceneObject& o) {
            // A match does not end the visit, so the test on found keeps later components from
            // replacing the first.
            for (auto& c : o.Components())
                if (!found && type.isInstance(c.get()))
                    found = c.get();
        },
        false);
    return found;
}

}  // namespace

void InvokeMethod::OnEnter() {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    engine::Component* target = type ? FindTarget(GetFlowchart().GetServices(), *type, objectPath) : nullptr;
    if (!target) {
        GetFlowchart().Fail(*this, "no active " + typeName + " in the scene");
        return;
    }
    engine::Value out;
    // A call without an argument passes a default-constructed value.
    engine::Value in = argument ? ToEngineValue(argument->Get()) : engine::Value();
    if (!engine::InvokeMethod(*target, *type, methodName, in, &out)) {
        GetFlowchart().Fail(*this, typeName + "." + methodName + " could not be called");
        return;
    }
    // The outcome is checked only when a variable wants it, so a method that returns nothing can
    // be called without one. By now the method has run, and a failure here does not undo its
    // effects.
    if (result) {
        auto value = FromEngineValue(out);
        if (!value || !result->Set(*value)) {
            GetFlowchart().Fail(*this, typeName + "." + methodName + " gave no " + KindName(result->Kind()));
            return;
        }
    }
    Continue();
}

void InvokeMethod::Successors(Step& step) const {
    Command::Successors(step);
    step.calls = typeName + "." + methodName;
    // Points into this command's own operand, so it is valid only while the command lives and the
    // argument is left in place.
    step.argument = argument ? &*argument : nullptr;
    if (argument && argument->var)
        step.reads.push_back(argument->var);
    step.sets = result;
}

std::string InvokeMethod::GetSummary() const {
    // Reads like "$price = Shop:Store.PriceOf $item"; the parts for result, path and argument drop
    // out when they are not set.
    std::string s = (result ? "$" + result->Name() + " = " : std::string()) +
                    (objectPath.empty() ? "" : objectPath + ":") + typeName + "." + methodName;
    if (argument)
        s += " " + (argument->var ? "$" + argument->var->Name() : ToText(argument->literal));
    return s;
}

}  // namespace toolkit
