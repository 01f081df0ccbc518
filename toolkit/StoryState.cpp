/*
 * Saves a story with its places named by ids rather than item numbers, and fits a save to a story
 * that may have been edited since. Capture fills one FlowchartState, Write turns the whole state
 * into JSON text, Read brings it back, and Apply puts one flowchart's part into effect. Flowcharts
 * in the first format pass through Read unparsed, because their item numbers mean something only
 * next to the flowchart, which Apply has. Apply settles all places and values before it resets
 * anything, so a refusal leaves the story untouched.
 */
#include "toolkit/StoryState.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Flowchart.h"
#include "toolkit/SaveFields.h"

namespace toolkit {

namespace {

// The save's format version; the first format had only this key.
constexpr const char* kVersionKey = "story";

nlohmann::json ToJson(const VariableValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Nothing when the JSON type does not suit the variable's kind, which Apply treats as a misfit of
// the whole save.
std::optional<VariableValue> ValueOf(const nlohmann::json& j, VariableKind kind) {
    switch (kind) {
        case VariableKind::Boolean:
            return j.is_boolean() ? std::optional<VariableValue>(j.get<bool>()) : std::nullopt;
        case VariableKind::Integer:
            if (std::optional<int> v = IntOf(j))
                return VariableValue(*v);
            return std::nullopt;
        case VariableKind::Float:
            // The check follows the narrowing to float, so a double too large for one, such as
            // 1e300, is refused. Whole numbers pass, and 3 becomes 3.0.
            if (j.is_number() && std::isfinite(static_cast<float>(j.get<double>())))
                return VariableValue(static_cast<float>(j.get<double>()));
            return std::nullopt;
        case VariableKind::String:
            return j.is_string() ? std::optional<VariableValue>(j.get<std::string>()) : std::nullopt;
    }
    return std::nullopt;
}

nlohmann::json PlaceJson(const StoryPlace& p) {
    nlohmann::json j = {
        {"block", p.block}, {"command", p.command}, {"steps", p.steps}, {"earlier", p.earlier}};
    // The id and after fields are written only when they hold something, while the other four are
    // written even when empty or 0.
    if (!p.id.empty())
        j["id"] = p.id;
    if (!p.after.empty())
        j["after"] = p.after;
    return j;
}

// On false, p may be partly filled; the callers then give up the whole flowchart.
bool ReadPlace(const nlohmann::json& j, StoryPlace& p) {
    if (!j.is_object() || !ReadText(j, "block", p.block) || !ReadText(j, "id", p.id) ||
        !ReadText(j, "after", p.after) || !ReadCount(j, "steps", p.steps) ||
        !ReadText(j, "command", p.command))
        return false;
    // The list may be absent, which leaves p.earlier as it was. When present, each entry must be a
    // text, and their order is kept.
    if (const nlohmann::json* earlier = FieldOf(j, "earlier")) {
        if (!earlier->is_array())
            return false;
        for (auto& id : *earlier) {
            if (!id.is_string())
                return false;
            p.earlier.push_back(id.get<std::string>());
        }
    }
    return true;
}

bool ReadHistory(const nlohmann::json& list, std::vector<StoryHistory::Entry>& out) {
    if (!list.is_array())
        return false;
    for (auto& e : list) {
        StoryHistory::Entry entry;
        // The object test guards the lookup and is repeated below, where an entry of another type
        // ends the reading.
        const nlohmann::json* choice = e.is_object() ? FieldOf(e, "choice") : nullptr;
        if (!e.is_object() || !ReadText(e, "name", entry.name) || !ReadText(e, "text", entry.text) ||
            (choice && !choice->is_boolean()))
            return false;
        entry.choice = choice && choice->get<bool>();
        out.push_back(std::move(entry));
    }
    return true;
}

// Serves both formats: the keys are string ids in today's counts and item numbers, written as
// text, in the first format's states. A failure can leave out partly filled.
bool ReadCounts(const nlohmann::json& j, std::map<std::string, int>& out) {
    if (!j.is_object())
        return false;
    for (auto& [id, count] : j.items()) {
        std::optional<int> n = IntOf(count);
        if (!n)
            return false;
        out[id] = *n;
    }
    return true;
}

// Today's format: places by ids.
std::optional<FlowchartState> ReadFlowchart(const nlohmann::json& j, std::string& why) {
    // The id stays empty here; Read sets it afterwards for both formats.
    FlowchartState state;
    const nlohmann::json* variables = FieldOf(j, "variables");
    const nlohmann::json* counts = FieldOf(j, "counts");
    const nlohmann::json* running = FieldOf(j, "running");
    if (!variables || !variables->is_object() || !counts || !ReadCounts(*counts, state.counts) || !running ||
        !running->is_array()) {
        why = "a flowchart's state does not read";
        return std::nullopt;
    }
    // Values stay raw JSON for now, since the kind each must have is known only from the flowchart
    // in Apply.
    for (auto& [name, value] : variables->items())
        state.variables[name] = value;
    for (auto& r : *running) {
        FlowchartState::Running run;
        const nlohmann::json* at = r.is_object() ? FieldOf(r, "at") : nullptr;
        const nlohmann::json* resume = r.is_object() ? FieldOf(r, "resume") : nullptr;
        // The emplace runs only when a resume field exists, so run.resume stays empty otherwise.
        // Apply relies on this to tell a called block from one that nothing waits for.
        if (!at || !ReadPlace(*at, run.at) || !ReadText(r, "caller", run.caller) ||
            (resume && !ReadPlace(*resume, run.resume.emplace()))) {
            why = "a place where the story stood does not read";
            return std::nullopt;
        }
        state.running.push_back(std::move(run));
    }
    return state;
}

// The first format named commands by their item numbers, which hold only for the version of the story the
// save was made in: they are read against the story as it is.
std::optional<FlowchartState> ReadItems(const nlohmann::json& j, const Flowchart& flowchart,
                                        std::string& why) {
    FlowchartState state;
    const nlohmann::json* variables = FieldOf(j, "variables");
    const nlohmann::json* states = FieldOf(j, "states");
    const nlohmann::json* blocks = FieldOf(j, "blocks");
    std::map<std::string, int> byItem;
    if (!variables || !variables->is_object() || !states || !ReadCounts(*states, byItem) || !blocks ||
        !blocks->is_array()) {
        why = "it is not a saved story";
        return std::nullopt;
    }
    for (auto& [name, value] : variables->items())
        state.variables[name] = value;
    // Item numbers are looked up in the story as it is now, so a command that was renumbered since
    // would not be found under its old number.
    std::map<int, const Command*> commands;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            commands[c->ItemId()] = c.get();
    for (auto& [item, count] : byItem) {
        auto it = commands.find(std::atoi(item.c_str()));
        // Today's counts are keyed by string id, which only a Localizable command has. A null from
        // the cast covers both an unknown number and a command of another type, and either refuses
        // the save.
        auto* localizable = it == commands.end() ? nullptr : dynamic_cast<const Localizable*>(it->second);
        if (!localizable) {
            why = "command " + item + " is not in the story";
            return std::nullopt;
        }
        state.counts[localizable->GetStringId()] = count;
    }
    for (auto& p : *blocks) {
        std::string blockName;
        FlowchartState::Running run;
        int index = 0, resume = 0;
        if (!p.is_object() || !ReadText(p, "block", blockName) || !ReadText(p, "caller", run.caller) ||
            !FieldOf(p, "index") || !ReadCount(p, "index", index) || !ReadCount(p, "resume", resume)) {
            why = "a place where the story stood does not read";
            return std::nullopt;
        }
        const Block* block = flowchart.FindBlock(blockName);
        const Block* caller = run.caller.empty() ? nullptr : flowchart.FindBlock(run.caller);
        // The two limits differ on purpose of their meaning: index names a command to stand on,
        // resume the point to return to. In a block of 4 commands index may be 0 to 3, but resume
        // may also be 4, just past the end, as after a call made by the last command.
        if (!block || static_cast<size_t>(index) >= block->CommandList().size() ||
            (!run.caller.empty() &&
             (!caller || static_cast<size_t>(resume) > caller->CommandList().size()))) {
            why = "a block where the story stood is not in the story";
            return std::nullopt;
        }
        // From here the place is named as in today's format, so Apply resolves old and new saves
        // by the same path.
        run.at = PlaceOf(*block, static_cast<size_t>(index));
        // Without a caller the resume number has no block to count in, so it is dropped.
        if (caller)
            run.resume = PlaceOf(*caller, static_cast<size_t>(resume));
        state.running.push_back(std::move(run));
    }
    return state;
}

}  // namespace

FlowchartState StoryState::Capture(const Flowchart& flowchart) {
    FlowchartState state{.id = flowchart.localizationId};
    for (auto& v : flowchart.Variables())
        state.variables[v->Name()] = ToJson(v->Value());
    for (auto& b : flowchart.Blocks()) {
        Command* active = b->ActiveCommand();
        // A count is kept only when it is not 0 and the command has a string id to file it under.
        // GetSavedState is told whether the command is the one its block stands on.
        for (auto& c : b->CommandList())
            if (int count = c->GetSavedState(c.get() == active))
                if (auto* localizable = dynamic_cast<const Localizable*>(c.get()))
                    state.counts[localizable->GetStringId()] = count;
        // Only now, after the counts are taken, are idle blocks left out: lines they showed
        // earlier still matter.
        if (!active)
            continue;
        FlowchartState::Running run{.at = PlaceOf(*b, b->ActiveIndex())};
        // The resume place lies in the caller's block, not in this one, so it is made from the
        // caller and the index this block keeps for it.
        if (const Block* caller = b->Caller()) {
            run.caller = caller->BlockName();
            run.resume = PlaceOf(*caller, b->ResumeIndex());
        }
        state.running.push_back(std::move(run));
    }
    return state;
}

std::string StoryState::Write() const {
    nlohmann::json list = nlohmann::json::array();
    for (const FlowchartState& f : flowcharts) {
        nlohmann::json running = nlohmann::json::array();
        for (auto& r : f.running) {
            nlohmann::json j = {{"at", PlaceJson(r.at)}, {"caller", r.caller}};
            // The key is left out for a block without a caller, which ReadFlowchart turns back
            // into an empty optional.
            if (r.resume)
                j["resume"] = PlaceJson(*r.resume);
            running.push_back(std::move(j));
        }
        list.push_back(
            {{"id", f.id}, {"variables", f.variables}, {"counts", f.counts}, {"running", running}});
    }
    nlohmann::json entries = nlohmann::json::array();
    for (auto& e : history)
        entries.push_back({{"name", e.name}, {"text", e.text}, {"choice", e.choice}});
    nlohmann::json save = {
        {kVersionKey, kVersion}, {"scene", scene}, {"flowcharts", list}, {"history", entries}};
    // One line of text, with invalid UTF-8 replaced instead of raising an exception.
    return save.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<StoryState> StoryState::Read(std::string_view text, std::string& why) {
    nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    // Text that does not parse gives a discarded value, which is no object, so it ends in the same
    // refusal as a missing version.
    const nlohmann::json* versionField = save.is_object() ? FieldOf(save, kVersionKey) : nullptr;
    std::optional<int> version = versionField ? IntOf(*versionField) : std::nullopt;
    if (!version || *version < 1) {
        why = "it is not a story save";
        return std::nullopt;
    }
    // The text is a story save but in a format out of range, so the reason names both the format
    // found and those that can be read.
    if (*version > kVersion || *version < kOldestReadable) {
        why = "it was written in format " + std::to_string(*version) + ", this build reads formats " +
              std::to_string(kOldestReadable) + " to " + std::to_string(kVersion);
        return std::nullopt;
    }
    StoryState state;
    const nlohmann::json* flowcharts = FieldOf(save, "flowcharts");
    if (!ReadText(save, "scene", state.scene) || state.scene.empty() || !flowcharts ||
        !flowcharts->is_array()) {
        why = "its scene or flowcharts are missing";
        return std::nullopt;
    }
    for (auto& f : *flowcharts) {
        std::string id;
        if (!f.is_object() || !FieldOf(f, "id") || !ReadText(f, "id", id)) {
            why = "a flowchart has no identifier";
            return std::nullopt;
        }
        // The first format is stored whole in firstFormat and judged only in Apply, so Read can
        // succeed on a save that Apply later refuses.
        std::optional<FlowchartState> read =
            *version == 1 ? FlowchartState{.firstFormat = f} : ReadFlowchart(f, why);
        if (!read)
            return std::nullopt;
        read->id = id;
        state.flowcharts.push_back(std::move(*read));
    }
    const nlohmann::json* history = FieldOf(save, "history");
    // The history may be absent, which leaves it empty, but one that is present must read in full.
    if (history && !ReadHistory(*history, state.history)) {
        why = "its history does not read";
        return std::nullopt;
    }
    return state;
}

// The first match wins, and null means the save has no such flowchart. The pointer leads into
// flowcharts and holds only while that list is unchanged.
const FlowchartState* StoryState::Find(std::string_view flowchartId) const {
    for (const FlowchartState& f : flowcharts)
        if (f.id == flowchartId)
            return &f;
    return nullptr;
}

// Exact means that each place was found as saved, Earlier that at least one was replaced by
// another line. None comes with a reason and is returned only before the reset.
StoryState::Fit StoryState::Apply(const FlowchartState& saved, Flowchart& flowchart, std::string& why) {
    std::optional<FlowchartState> read;
    // A firstFormat that is not null marks a flowchart still to be converted; read then holds the
    // result and stays alive for the whole method, as state refers to it.
    if (!saved.firstFormat.is_null() && !(read = ReadItems(saved.firstFormat, flowchart, why)))
        return Fit::None;
    const FlowchartState& state = read ? *read : saved;
    std::vector<std::pair<Variable*, VariableValue>> values;
    for (auto& [name, value] : state.variables) {
        // A variable the story no longer declares is left behind.
        Variable* v = flowchart.GetVariable(name);
        if (!v)
            continue;
        // Unlike an undeclared variable, one whose kind no longer suits the saved value refuses
        // the save.
        std::optional<VariableValue> typed = ValueOf(value, v->Kind());
        if (!typed) {
            why = "variable " + name + " does not fit the story";
            return Fit::None;
        }
        values.emplace_back(v, std::move(*typed));
    }
    LineIndex lines(flowchart);
    struct Place {
        Spot at;
        Block* caller;
        size_t resume;
        bool earlier;
    };
    std::vector<Place> places;
    Fit fit = Fit::Exact;
    for (auto& r : state.running) {
        bool exact = true, resumeExact = true;
        std::optional<Spot> at = Resolve(r.at, flowchart, lines, exact);
        std::optional<Spot> resume =
            r.resume ? Resolve(*r.resume, flowchart, lines, resumeExact) : std::nullopt;
        // The place itself must be an existing command, while a resume place may lie past the last
        // one, so only its absence is refused.
        if (!at || at->index >= at->block->CommandList().size() || (r.resume && !resume)) {
            why = "the line where the story stood is not in the story, nor any line above it";
            return Fit::None;
        }
        // A shifted resume place also lowers the fit, but only a shift of the block's own line
        // marks the place as earlier and has that line shown again.
        if (!exact || !resumeExact)
            fit = Fit::Earlier;
        // The caller is taken from the resolved resume place, not from the saved caller name.
        places.push_back({*at, resume ? resume->block : nullptr, resume ? resume->index : 0, !exact});
    }
    std::map<std::string, Command*, std::less<>> byId;
    for (auto& b : flowchart.Blocks())
        for (auto& c : b->CommandList())
            if (auto* localizable = dynamic_cast<Localizable*>(c.get()))
                byId[localizable->GetStringId()] = c.get();
    // Nothing below can refuse the save, and any new check belongs above this line. The reset
    // comes first so that the saved values and counts are laid over it.
    flowchart.Reset(true, true);
    for (auto& [v, value] : values)
        v->Set(value);
    // Counts of lines that are gone from the story are skipped without lowering the fit.
    for (auto& [id, count] : state.counts)
        if (auto it = byId.find(id); it != byId.end())
            it->second->SetSavedState(count);
    // A line taken in place of one that is gone is shown again, also when it is shown only once.
    for (const Place& p : places)
        if (p.earlier) {
            // This has to follow the loop over the counts, which would overwrite it. A count of 1
            // becomes 0, and max keeps a line never shown at 0 instead of -1.
            Command& c = *p.at.block->CommandList()[p.at.index];
            c.SetSavedState(std::max(0, c.GetSavedState(false) - 1));
        }
    auto isCaller = [&](const Block* b) {
        for (const Place& p : places)
            if (p.caller == b)
                return true;
        return false;
    };
    // In a chain where A called B and B called C, this pass restores A and B with false, and the
    // next restores C with true. Both are named as callers by another place, while C is not.
    for (const Place& p : places)
        if (isCaller(p.at.block))
            flowchart.RestoreBlock(*p.at.block, p.at.index, p.caller, p.resume, false);
    for (const Place& p : places)
        if (!isCaller(p.at.block))
            flowchart.RestoreBlock(*p.at.block, p.at.index, p.caller, p.resume, true);
    return fit;
}

}  // namespace toolkit
