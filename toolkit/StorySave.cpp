/*
 * Turns a running flowchart into JSON and puts it back. Capture records variable values, non-zero
 * command states and the blocks that have an active command. Restore works in two phases: it first
 * resolves every saved name, item and index into local lists, and touches the flowchart only when
 * all of them fit. It then resets, sets variables, sets command states and finally restarts the
 * blocks.
 */
#include "toolkit/StorySave.h"

#include <map>

#include <nlohmann/json.hpp>

#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {

// The visit keeps the JSON type of the held alternative (true, 12, 1.5 or a string), which
// FromJson later checks against the variable's kind.
nlohmann::json ToJson(const VariableValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Strict about type, so out always gets the alternative that matches kind. The exception is Float,
// which takes any JSON number: 3 is read as 3.0, while an Integer variable refuses 3.0.
bool FromJson(const nlohmann::json& j, VariableKind kind, VariableValue& out) {
    switch (kind) {
        case VariableKind::Boolean:
            if (!j.is_boolean())
                return false;
            out = j.get<bool>();
            return true;
        case VariableKind::Integer:
            if (!j.is_number_integer())
                return false;
            out = j.get<int>();
            return true;
        case VariableKind::Float:
            if (!j.is_number())
                return false;
            out = j.get<float>();
            return true;
        case VariableKind::String:
            if (!j.is_string())
                return false;
            out = j.get<std::string>();
            return true;
    }
    return false;
}

}  // namespace

nlohmann::json StorySave::Capture(const Flowchart& flowchart) {
    nlohmann::json variables = nlohmann::json::object();
    for (auto& v : flowchart.Variables())
        variables[v->Name()] = ToJson(v->Value());
    nlohmann::json states = nlohmann::json::object();
    nlohmann::json blocks = nlohmann::json::array();
    for (auto& b : flowchart.Blocks()) {
        Command* active = b->ActiveCommand();
        // Zero states are left out, so a missing entry means 0. The item id becomes text because
        // JSON object keys are strings.
        for (auto& c : b->CommandList())
            if (int state = c->GetSavedState(c.get() == active))
                states[std::to_string(c->ItemId())] = state;
        if (!active)
            continue;
        // Blocks and callers are saved by name, since pointers mean nothing in a later run; an
        // empty caller name stands for no caller.
        blocks.push_back({{"block", b->BlockName()},
                          {"index", b->ActiveIndex()},
                          {"caller", b->Caller() ? b->Caller()->BlockName() : ""},
                          {"resume", b->ResumeIndex()}});
    }
    return {
        {"id", flowchart.localizationId}, {"variables", variables}, {"states", states}, {"blocks", blocks}};
}

bool StorySave::Restore(Flowchart& flowchart, const nlohmann::json& saved, std::string& why) {
    // Each contains must come before its lookup: operator[] on a const JSON object requires the
    // key to exist.
    if (!saved.is_object() || !saved.contains("variables") || !saved["variables"].is_object() ||
        !saved.contains("states") || !saved["states"].is_object() || !saved.contains("blocks") ||
        !saved["blocks"].is_array()) {
        why = "it is not a saved story";
        return false;
    }
    // Parsed values wait here until everything has been checked. A variable of the flowchart that
    // the saved state does not mention is no error.
    std::vector<std::pair<Variable*, VariableValue>> values;
    for (auto& [name, value] : saved["variables"].items()) {
        Variable* v = flowchart.GetVariable(name);
        VariableValue parsed;
        if (!v || !FromJson(value, v->Kind(), parsed)) {
            why = "variable " + name + " does not fit the story";
            return false;
        }
        values.emplace_back(v, std::move(parsed));
    }
    std::map<int, Command*> byItem;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            byItem[c->ItemId()] = c.get();
    std::vector<std::pair<Command*, int>> states;
    for (auto& [item, state] : saved["states"].items()) {
        auto it = byItem.find(std::atoi(item.c_str()));
        if (it == byItem.end() || !state.is_number_integer()) {
            why = "command " + item + " is not in the story";
            return false;
        }
        states.emplace_back(it->second, state.get<int>());
    }
    struct Place {
        Block* block;
        size_t index;
        Block* caller;
        size_t resume;
    };
    std::vector<Place> places;
    for (auto& p : saved["blocks"]) {
        Block* block = p.is_object() ? flowchart.FindBlock(p.value("block", "")) : nullptr;
        std::string callerName = p.is_object() ? p.value("caller", "") : "";
        Block* caller = callerName.empty() ? nullptr : flowchart.FindBlock(callerName);
        // A missing index becomes SIZE_MAX, which fails the range check below, so no separate test
        // is needed.
        size_t index = p.is_object() ? p.value("index", SIZE_MAX) : SIZE_MAX;
        size_t resume = p.is_object() ? p.value("resume", size_t{0}) : 0;
        if (!block || index >= block->CommandList().size() || (!callerName.empty() && !caller)) {
            why = "a block where the story stood is not in the story";
            return false;
        }
        places.push_back({block, index, caller, resume});
    }
    // Nothing before this line changes the flowchart, which is what lets every failure above
    // return with the story untouched.
    flowchart.Reset(true, true);
    for (auto& [v, value] : values)
        v->Set(value);
    for (auto& [c, state] : states)
        c->SetSavedState(state);
    // True when a saved block names b as its caller, meaning b is waiting for another block to
    // finish.
    auto isCaller = [&](const Block* b) {
        for (const Place& p : places)
            if (p.caller == b)
                return true;
        return false;
    };
    // Waiting callers go first, with false as the last argument, and the blocks nobody waits in
    // follow with true. If A called B and B called C, A and B are restored in the first loop and C
    // in the second.
    for (const Place& p : places)
        if (isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, false);
    for (const Place& p : places)
        if (!isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, true);
    return true;
}

}  // namespace toolkit
