/*
 * Turns the state of a story into JSON text and back. Capture describes one flowchart, and Write
 * puts such descriptions into a save with the scene and the history. Read checks the frame of a
 * save but looks no further into a flowchart than its identifier; the variables, states and places
 * are checked by Restore, which knows the flowchart they must fit. Restore collects all values in
 * local lists before it resets the flowchart, so a refused save leaves the story as it was.
 * Commands are matched by item number, blocks and variables by name.
 */
#include "toolkit/StorySave.h"

#include <climits>
#include <cmath>
#include <map>

#include "toolkit/Flowchart.h"

namespace toolkit {

namespace {

constexpr const char* kVersionKey = "story";
constexpr int kVersion = 1;

// The visitor hands over the value in its own type, so a flag becomes a JSON boolean and a text a
// JSON string.
nlohmann::json ToJson(const VariableValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// A saved whole number that an int holds; larger ones are refused, never wrapped.
std::optional<int> IntOf(const nlohmann::json& j) {
    // Unsigned must be tested first, because is_number_integer is true for unsigned numbers too,
    // and a huge one would wrap in an int64_t. 2147483648 gives nothing here, -5 is taken by the
    // branch below, and 3.0 fits neither as it is stored as a float.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        return v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    return std::nullopt;
}

// Null means the key is absent; a key that holds a JSON null still gives a pointer. The pointer
// leads into object and must not outlive it.
const nlohmann::json* Field(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// An optional text field: absent gives fallback, present must be a text.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out, const char* fallback = "") {
    const nlohmann::json* j = Field(object, key);
    if (!j) {
        out = fallback;
        return true;
    }
    if (!j->is_string())
        return false;
    out = j->get<std::string>();
    return true;
}

// An absent field leaves 0 in out and succeeds only when it is not required. A present one must be
// a whole number from 0 up to the largest int, so -1 and 2.5 both fail.
bool ReadIndex(const nlohmann::json& object, const char* key, size_t& out, bool required) {
    const nlohmann::json* j = Field(object, key);
    if (!j) {
        out = 0;
        return !required;
    }
    std::optional<int> v = IntOf(*j);
    if (!v || *v < 0)
        return false;
    out = static_cast<size_t>(*v);
    return true;
}

// The kind of the story's variable decides what is accepted, not the type found in the save. On
// false, out keeps its former value.
bool FromJson(const nlohmann::json& j, VariableKind kind, VariableValue& out) {
    switch (kind) {
        case VariableKind::Boolean:
            if (!j.is_boolean())
                return false;
            out = j.get<bool>();
            return true;
        case VariableKind::Integer:
            if (std::optional<int> v = IntOf(j)) {
                out = *v;
                return true;
            }
            return false;
        case VariableKind::Float:
            // Tested after narrowing: 1e300 is finite as a double but does not fit a float. A
            // whole number such as 3 passes and becomes 3.0.
            if (!j.is_number() || !std::isfinite(static_cast<float>(j.get<double>())))
                return false;
            out = static_cast<float>(j.get<double>());
            return true;
        case VariableKind::String:
            if (!j.is_string())
                return false;
            out = j.get<std::string>();
            return true;
    }
    return false;
}

// A missing name or text becomes empty and a missing choice false, but a wrong type fails the
// whole list. Entries read before the bad one stay in out, so the caller must discard it.
bool ReadHistory(const nlohmann::json& list, std::vector<StoryHistory::Entry>& out) {
    if (!list.is_array())
        return false;
    for (auto& e : list) {
        StoryHistory::Entry entry;
        const nlohmann::json* choice = e.is_object() ? Field(e, "choice") : nullptr;
        if (!e.is_object() || !ReadText(e, "name", entry.name) || !ReadText(e, "text", entry.text) ||
            (choice && !choice->is_boolean()))
            return false;
        entry.choice = choice && choice->get<bool>();
        out.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

std::string StorySave::Write(const Game& game) {
    nlohmann::json history = nlohmann::json::array();
    for (auto& e : game.history)
        history.push_back({{"name", e.name}, {"text", e.text}, {"choice", e.choice}});
    nlohmann::json save = {{kVersionKey, kVersion},
                           {"scene", game.scene},
                           {"flowcharts", game.flowcharts},
                           {"history", history}};
    // An indent of -1 keeps the save on one line. The replace handler substitutes bytes that are
    // not valid UTF-8, where the default handler would throw.
    return save.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StorySave::Game> StorySave::Read(std::string_view text, std::string& why) {
    // With exceptions off, broken text gives a discarded value. That is no object either, so the
    // next check catches it along with valid JSON such as a bare list.
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    if (!save.is_object()) {
        why = "it is not JSON";
        return std::nullopt;
    }
    const nlohmann::json* version = Field(save, kVersionKey);
    // An empty optional compares unequal to kVersion, so a version that is not a whole number is
    // refused here too.
    if (!version || IntOf(*version) != kVersion) {
        why = "it is not a story save of this build";
        return std::nullopt;
    }
    Game game;
    const nlohmann::json* flowcharts = Field(save, "flowcharts");
    if (!ReadText(save, "scene", game.scene) || game.scene.empty() || !flowcharts ||
        !flowcharts->is_array()) {
        why = "its scene or flowcharts are missing";
        return std::nullopt;
    }
    for (auto& f : *flowcharts) {
        std::string id;
        // ReadText accepts a missing field, so the presence of the identifier has to be tested
        // separately.
        if (!f.is_object() || !Field(f, "id") || !ReadText(f, "id", id)) {
            why = "a flowchart has no identifier";
            return std::nullopt;
        }
        game.flowcharts.push_back(f);
    }
    const nlohmann::json* history = Field(save, "history");
    // A save without a history is accepted and gives an empty one.
    if (history && !ReadHistory(*history, game.history)) {
        why = "its history does not read";
        return std::nullopt;
    }
    return game;
}

nlohmann::json StorySave::Capture(const Flowchart& flowchart) {
    nlohmann::json variables = nlohmann::json::object();
    for (auto& v : flowchart.Variables())
        variables[v->Name()] = ToJson(v->Value());
    nlohmann::json states = nlohmann::json::object();
    nlohmann::json blocks = nlohmann::json::array();
    for (auto& b : flowchart.Blocks()) {
        Command* active = b->ActiveCommand();
        // States of 0 are left out to keep the save short, so after loading those commands stay as
        // Reset leaves them.
        for (auto& c : b->CommandList())
            if (int state = c->GetSavedState(c.get() == active))
                states[std::to_string(c->ItemId())] = state;
        // A block with no active command has no place to save, but the states of its commands were
        // already taken above.
        if (!active)
            continue;
        blocks.push_back({{"block", b->BlockName()},
                          {"index", b->ActiveIndex()},
                          {"caller", b->Caller() ? b->Caller()->BlockName() : ""},
                          {"resume", b->ResumeIndex()}});
    }
    return {
        {"id", flowchart.localizationId}, {"variables", variables}, {"states", states}, {"blocks", blocks}};
}

bool StorySave::Restore(Flowchart& flowchart, const nlohmann::json& saved, std::string& why) {
    // Each key is tested before it is read, because operator[] on a const JSON object must not be
    // given a missing key.
    if (!saved.is_object() || !saved.contains("variables") || !saved["variables"].is_object() ||
        !saved.contains("states") || !saved["states"].is_object() || !saved.contains("blocks") ||
        !saved["blocks"].is_array()) {
        why = "it is not a saved story";
        return false;
    }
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
    // Built once, so that each saved state finds its command without another walk through the
    // blocks.
    std::map<int, Command*> byItem;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            byItem[c->ItemId()] = c.get();
    std::vector<std::pair<Command*, int>> states;
    for (auto& [item, state] : saved["states"].items()) {
        auto it = byItem.find(std::atoi(item.c_str()));
        std::optional<int> value = IntOf(state);
        if (it == byItem.end() || !value) {
            why = "command " + item + " is not in the story";
            return false;
        }
        states.emplace_back(it->second, *value);
    }
    struct Place {
        Block* block;
        size_t index;
        Block* caller;
        size_t resume;
    };
    std::vector<Place> places;
    for (auto& p : saved["blocks"]) {
        std::string blockName, callerName;
        Place place{};
        if (!p.is_object() || !ReadText(p, "block", blockName) || !ReadText(p, "caller", callerName) ||
            !ReadIndex(p, "index", place.index, true) || !ReadIndex(p, "resume", place.resume, false)) {
            why = "a place where the story stood does not read";
            return false;
        }
        place.block = flowchart.FindBlock(blockName);
        place.caller = callerName.empty() ? nullptr : flowchart.FindBlock(callerName);
        // The index must name an existing command: a block of 3 commands accepts 0 to 2. An empty
        // caller name means that no block waits for this one.
        if (!place.block || place.index >= place.block->CommandList().size() ||
            (!callerName.empty() && !place.caller)) {
            why = "a block where the story stood is not in the story";
            return false;
        }
        places.push_back(place);
    }
    // The first change to the flowchart; whatever can refuse the save has to stay above this line.
    // Variables and states follow the reset, which would otherwise come after them, and precede
    // the blocks, which may use them once restored.
    flowchart.Reset(true, true);
    for (auto& [v, value] : values)
        v->Set(value);
    for (auto& [c, state] : states)
        c->SetSavedState(state);
    auto isCaller = [&](const Block* b) {
        for (const Place& p : places)
            if (p.caller == b)
                return true;
        return false;
    };
    // If A called B, the place of B names A as its caller. A is therefore restored in this pass
    // with false, and B in the next with true.
    for (const Place& p : places)
        if (isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, false);
    for (const Place& p : places)
        if (!isCaller(p.block))
            flowchart.RestoreBlock(*p.block, p.index, p.caller, p.resume, true);
    return true;
}

}  // namespace toolkit
