/*
 * Walks a chapter's story without a player, trying the choices, the sample inputs and the values
 * brought from earlier chapters, and reports what can and cannot be reached. RunExplore first
 * learns from the catalogue's chapters what their variables may hold, then gives each story of the
 * asked scenes to an Explorer. That one runs commands up to the next decision, branches on it and
 * remembers the totals of states already walked. Since the flowchart's own variables serve as
 * working memory, they are loaded from a state before its commands run and saved after.
 * Translations and line widths are checked apart from the walk, and the results become JSON or
 * text and an exit status.
 */
#include "app/StoryExplorer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/LineFit.h"
#include "app/StoryFiles.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/BackendModule.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "game/story/ChapterScriptables.h"
#include "game/story/SetVariableFromInput.h"
#include "sdk/games/AchievementCatalog.h"
#include "toolkit/Block.h"
#include "toolkit/Condition.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"
#include "toolkit/Successors.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The languages the tables translate into: the game's list without the authored one.
const std::span<const char* const> kTranslations = std::span(toolkit::Localization::kLanguages).subspan(1);
// The name that the game reads from the stored settings; any will do, the lines only show it.
constexpr const char* kPlayerName = "Noa";
constexpr const char* kCatalogue = "data/Chapters.json";

// The catalogue's name of an achievement that a story names by either; what the story wrote when the
// catalogue has none such.
std::string AchievementName(const games::AchievementCatalog& catalog, std::string_view named) {
    const games::AchievementDefinition* a = catalog.Named(named);
    // Witness paths, unlock lists and the comparison between chapters are keyed by this one name,
    // so a story that names an achievement in two ways still counts it once.
    return std::string(a ? games::AchievementCatalog::StoryName(*a) : named);
}

// The story files of a scene, and the paths of its objects that end a chapter: those that carry the
// end-of-chapter or continue panel.
struct SceneFacts {
    std::vector<std::string> sources;
    // Object paths as Collect joins them, such as "Canvas/Fin"; the walk compares them with the
    // objects that commands switch on.
    std::set<std::string> endPanels;
};

// The text under key, "" when there is none; false when it is there and not a text.
bool TextOf(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

// The list under key, empty when there is none; null when it is there and not a list.
const json* ListOf(const json& object, const char* key) {
    // Static, so that the pointer returned for a missing list stays valid and callers can loop
    // over it without a special case.
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end())
        return &empty;
    return it->is_array() ? &*it : nullptr;
}

// Visits an object before its children and hands its path down: a child "Fin" of "Canvas" is
// recorded as "Canvas/Fin". The first malformed object stops the whole descent, with why naming
// the place; facts may then be half filled, so the caller drops them.
bool Collect(const json& object, const std::string& parent, SceneFacts& facts, std::string& why) {
    std::string name;
    const json* components = object.is_object() ? ListOf(object, "components") : nullptr;
    const json* children = object.is_object() ? ListOf(object, "children") : nullptr;
    // The two pointer tests come first: for something that is not an object both are null, and
    // TextOf, which searches by key, is not called on it.
    if (!components || !children || !TextOf(object, "name", name)) {
        why = "an object under \"" + parent + "\" is not an object with a name, components and children";
        return false;
    }
    std::string path = parent.empty() ? name : parent + "/" + name;
    for (const json& c : *components) {
        std::string type, source;
        if (!c.is_object() || !TextOf(c, "type", type) || !TextOf(c, "source", source)) {
            why = "a component of \"" + path + "\" has a type or source that is not a text";
            return false;
        }
        // A Flowchart component without a source has no file to explore and is not an error here.
        if (type == "Flowchart" && !source.empty())
            facts.sources.push_back(source);
        if (type == "RepeterManager" || type == "ContinueMenu")
            facts.endPanels.insert(path);
    }
    for (const json& child : *children)
        if (!Collect(child, path, facts, why))
            return false;
    return true;
}

// A scene's story files and end panels; none, with why, when the scene does not read.
std::optional<SceneFacts> ReadScene(const fs::path& content, const std::string& scene, std::string& why) {
    std::string file = "scenes/" + scene + ".json";
    auto text = ReadFile(content / file);
    if (!text) {
        why = "no scene " + scene;
        return std::nullopt;
    }
    // Parsing without exceptions yields a discarded value for malformed text. That is not an
    // object either, so broken JSON and a wrong layout end in the same message.
    json data = json::parse(*text, nullptr, false);
    const json* objects = data.is_object() ? ListOf(data, "objects") : nullptr;
    if (!objects) {
        why = file + ": expected {\"objects\": [...]}";
        return std::nullopt;
    }
    SceneFacts facts;
    for (const json& o : *objects)
        if (!Collect(o, "", facts, why)) {
            why.insert(0, file + ": ");
            return std::nullopt;
        }
    return facts;
}

// {$Name} references and tags (<b>, custom tag symbols are authored text too) of a line, sorted.
std::vector<std::string> Marks(const std::string& text) {
    static const std::regex mark(R"(\{\$\w+\}|<[^<>]+>)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    // Sorting lets a translation put its marks in another order, while repeats still count. "Hi
    // {$name}, <b>go</b>" gives "</b>", "<b>" and "{$name}"; a translation that drops the closing
    // tag has two marks and differs.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> ReferencedNames(const std::string& text) {
    // The group leaves out the braces and the dollar sign, so "{$name}" gives "name", ready to
    // look up as a variable.
    static const std::regex ref(R"(\{\$(\w+)\})");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ref); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

// Asks a command to describe itself: its text, the variables it reads and sets, and the ways on
// from it. The walk carries out these descriptions itself, so no dialog, scene or sound is needed.
toolkit::Step StepOf(const toolkit::Command& c) {
    toolkit::Step step;
    c.Successors(step);
    return step;
}

// Gathers the variables on both sides of each comparison in the condition's tree. A variable
// compared twice is listed twice, which does no harm, since the callers only mark or take a
// maximum.
void ConditionVariables(const toolkit::Condition* c, std::vector<const toolkit::Variable*>& out) {
    if (!c)
        return;
    if (c->a.var)
        out.push_back(c->a.var);
    if (c->b.var)
        out.push_back(c->b.var);
    ConditionVariables(c->left.get(), out);
    ConditionVariables(c->right.get(), out);
}

// Sample answers of an input: the story file may name its own in a comment right above the command,
// `// explore: "marea" "tide"`; every kind also gets a default set.
std::vector<toolkit::VariableValue> Samples(const toolkit::Variable& v, const std::vector<std::string>& lines,
                                            int line) {
    std::vector<toolkit::VariableValue> out;
    switch (v.Kind()) {
        case toolkit::VariableKind::Boolean:
            out = {true, false};
            break;
        case toolkit::VariableKind::Integer:
            out = {0, 1, 42};
            break;
        case toolkit::VariableKind::Float:
            out = {0.0f, 1.5f};
            break;
        case toolkit::VariableKind::String:
            out = {std::string("Velbrin")};
            break;
    }
    if (line >= 2 && static_cast<size_t>(line - 2) < lines.size()) {
        const std::string& above = lines[static_cast<size_t>(line - 2)];
        size_t at = above.find("// explore:");
        if (at != std::string::npos) {
            static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
            std::string rest = above.substr(at);
            // The quoted answers are converted to the variable's kind and added to the defaults. A
            // text variable with "marea" and "tide" above its command is thus tried with three
            // answers, each a branch of the walk.
            for (auto it = std::sregex_iterator(rest.begin(), rest.end(), quoted);
                 it != std::sregex_iterator(); ++it)
                out.push_back(ConvertInput((*it)[1].str(), v.Kind()));
        }
    }
    return out;
}

// The values that an earlier chapter (or an earlier play) can leave in a global variable: what any chapter
// assigns to a variable of that name, its starting values, and a default set of its kind.
class CarriedValues {
  public:
    void Learn(const toolkit::Flowchart& f) {
        for (const auto& v : f.Variables())
            Add(v->Name(), v->Value());
        // Only assignments of a constant teach a value. A computed one would depend on the path,
        // and the result of a call is not known from the story text.
        for (const auto& b : f.Blocks())
            for (const auto& c : b->CommandList())
                if (toolkit::Step step = StepOf(*c); step.sets && step.constant && step.calls.empty())
                    Add(step.sets->Name(), *step.constant);
    }
    std::vector<toolkit::VariableValue> Of(const toolkit::Variable& v) const {
        std::vector<toolkit::VariableValue> out;
        // Values are filed by name alone, and two chapters may declare one name with different
        // kinds; a value of another kind could not be put into this variable.
        if (auto it = values_.find(v.Name()); it != values_.end())
            for (const auto& value : it->second)
                if (toolkit::KindOf(value) == v.Kind())
                    out.push_back(value);
        auto add = [&out](toolkit::VariableValue d) {
            if (std::find(out.begin(), out.end(), d) == out.end())
                out.push_back(std::move(d));
        };
        // Defaults follow the learned values and skip those already there: an Integer learned as 5
        // is tried with 5, 0, 1 and 2, one learned as 1 with 1, 0 and 2.
        switch (v.Kind()) {
            case toolkit::VariableKind::Boolean:
                add(false);
                add(true);
                break;
            case toolkit::VariableKind::Integer:
                for (int i = 0; i <= 2; ++i)
                    add(i);
                break;
            case toolkit::VariableKind::Float:
                add(0.0f);
                break;
            case toolkit::VariableKind::String:
                add(std::string());
                // Makes sure of at least two texts, so that a comparison has a chance to go both
                // ways. With "Marea" learned, the empty text is the second and no sample name is
                // added.
                if (out.size() <= 1)
                    add(std::string("Velbrin"));
                break;
        }
        return out;
    }

  private:
    void Add(const std::string& name, const toolkit::VariableValue& value) {
        // Keyed by name and not by variable, because each chapter's flowchart has its own variable
        // objects for the same global.
        auto& list = values_[name];
        if (std::find(list.begin(), list.end(), value) == list.end())
            list.push_back(value);
    }
    std::map<std::string, std::vector<toolkit::VariableValue>> values_;
};

struct Frame {
    const toolkit::Block* block;
    // The next command to run. For a block that has called another it is the command to resume at
    // once the called block ends.
    size_t index;
};

// Where the walk stands at a choice, an input or an end, with everything that decides what follows.
struct State {
    // The last frame is the running block; those below it wait for their calls to end.
    std::vector<Frame> stack;
    // One value for each of the flowchart's variables, in the order declared.
    std::vector<toolkit::VariableValue> values;
    // Choices already taken, by their position in the explorer's list of choices.
    std::vector<bool> visited;
    // Variables that have been written on this path or brought in, so that reading one of the
    // others can be reported.
    std::vector<bool> set;
    // Stays true once a command has switched on an end panel; a story that runs out afterwards has
    // ended properly.
    bool endPanel = false;
};

// What lies between a state and the ends of the story: how many paths, and the fewest and most
// lines on one. The number of paths multiplies with each decision and can outgrow an integer,
// hence the double.
struct Totals {
    double paths = 0;
    int64_t shortest = 0, longest = 0;
    // False while the state is still being walked, which is how a path that comes back to itself
    // is recognised.
    bool done = false;
};

// Merges one branch into the totals of its decision. Branches of 2 paths with 5 to 9 lines and of
// 1 path with 3 lines give 3 paths with 3 to 9 lines.
void Add(Totals& t, const Totals& sub, bool first) {
    t.paths += sub.paths;
    // A branch without a finished path, cut by a loop or a limit, must not drag the shortest
    // length down to its zero.
    if (sub.paths <= 0)
        return;
    t.shortest = first || t.shortest == 0 ? sub.shortest : std::min(t.shortest, sub.shortest);
    t.longest = std::max(t.longest, sub.longest);
}

/// How far a walk may go.
struct Limits {
    /// Each line, choice and branch once (a state goes on only where it brings a value that its place has
    /// not seen), instead of every path.
    bool quick = false;
    int64_t maxStates = 1'000'000;
    /// What the states the walk keeps may take, estimated.
    size_t maxBytes = size_t{1} << 30;
};

// One walk over one flowchart. It writes to the flowchart's variables as it goes, so the caller
// resets them before making another explorer, and the arguments kept by reference have to outlive
// it. Results are complete after Run.
class Explorer {
  public:
    /// brought: the global variables that the walk tries with every value they can carry in.
    Explorer(toolkit::Flowchart& f, const SceneFacts& facts, const std::vector<std::string>& lines,
             const CarriedValues& carried, const std::set<const toolkit::Variable*>& brought,
             const Limits& limits, const games::AchievementCatalog& achievements)
        : f_(f),
          facts_(facts),
          lines_(lines),
          carried_(carried),
          brought_(brought),
          achievements_(achievements),
          limits_(limits) {
        // The order met here gives each choice its index in State::visited.
        for (const auto& b : f.Blocks())
            for (const auto& c : b->CommandList())
                for (const toolkit::Successor& way : StepOf(*c).next)
                    if (way.kind == toolkit::Successor::Kind::Choice) {
                        choices_.push_back(way.via);
                        once_.push_back(way.once);
                    }
    }

    json Run() {
        // Has to come first: the keys that tell states apart are built from what it finds.
        FindLiveness();
        State start;
        const toolkit::Block* first =
            f_.startBlock.empty() ? f_.Blocks().front().get() : f_.FindBlock(f_.startBlock);
        start.stack.push_back({first, 0});
        // The starting state copies the variables as the caller's reset left them. Brought values
        // replace some of these afterwards.
        for (const auto& v : f_.Variables())
            start.values.push_back(v->Value());
        start.visited.assign(choices_.size(), false);
        start.set.assign(f_.Variables().size(), false);
        std::vector<std::string> path;
        Totals t = Bring(start, f_.Variables().begin(), path);
        return Report(t);
    }

    /// The global variables that some path reads before the chapter writes them.
    const std::set<const toolkit::Variable*>& GlobalsReadFirst() const { return globalsReadFirst_; }

    // Counts distinct states kept, not visits: a state met again is answered from the table.
    size_t States() const { return totals_.size(); }

    // Two states that differ only in variables no condition will read again lead to the same future, so they
    // are one state of the walk. A variable is dead in a block when every condition that reads it lies above
    // the blocks that this one (and what it jumps or calls to) can come back to. The language only picks the
    // labels of inputs and is left out.
    void FindLiveness() {
        std::vector<const toolkit::Block*> order;
        // A block without commands has no source line to place it by; Describe copes with its
        // missing entry.
        for (const auto& b : f_.Blocks())
            if (!b->CommandList().empty())
                order.push_back(b.get());
        auto line = [](const toolkit::Block* b) { return b->CommandList().front()->Where().line; };
        std::sort(order.begin(), order.end(), [&](auto* x, auto* y) { return line(x) < line(y); });
        lastRead_.assign(f_.Variables().size(), 0);
        int back = INT32_MAX;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            back = std::min(back, line(*it));
            for (const auto& c : (*it)->CommandList()) {
                toolkit::Step step = StepOf(*c);
                auto readAt = [&](const toolkit::Variable* v, const toolkit::Command& where) {
                    if (size_t i = VarIndex(v); i != SIZE_MAX)
                        lastRead_[i] = std::max(lastRead_[i], where.Where().line);
                };
                for (const toolkit::Successor& way : step.next) {
                    std::vector<const toolkit::Variable*> vars;
                    ConditionVariables(way.when, vars);
                    for (const toolkit::Variable* v : vars)
                        readAt(v, way.via ? *way.via : *c);
                    // Ways to the next command stay inside the block, so only jumps and calls can
                    // lead upwards. A downward target changes nothing, as the blocks below are
                    // already counted in back.
                    bool goes = way.kind == toolkit::Successor::Kind::Jump ||
                                way.kind == toolkit::Successor::Kind::Call;
                    if (goes && way.block && !way.block->CommandList().empty())
                        back = std::min(back, line(way.block));
                }
                for (const toolkit::Variable* v : step.reads)
                    readAt(v, *c);
            }
            comeBack_[*it] = back;
        }
        // Runs after the loop above, which takes the maximum of the lines read and would raise the
        // -1 again. With -1 a language variable is below each block's line, so it is left out of
        // the states' keys, and IsLanguage can tell it by its sign.
        for (const auto& b : f_.Blocks())
            for (const auto& c : b->CommandList())
                if (toolkit::Step step = StepOf(*c); step.sets && step.calls.ends_with(".GetLanguajeCode"))
                    if (size_t i = VarIndex(step.sets); i != SIZE_MAX)
                        lastRead_[i] = -1;
    }

    bool IsLanguage(const toolkit::Variable* v) const {
        size_t i = VarIndex(v);
        return i != SIZE_MAX && lastRead_[i] < 0;
    }

    // A state is its place (the stack of blocks) and the facts that decide what follows it: the variables
    // that are read again, the once-only choices taken, the end panel.
    void Describe(const State& s, std::string& place, std::vector<std::string>& facts) const {
        // A waiting caller may still read a variable that the running block has finished with, so
        // the lowest line over the whole stack decides.
        int back = INT32_MAX;
        for (const Frame& f : s.stack) {
            // Block names and positions from the bottom of the stack up, such as
            // "Start:3/Help:0/". The same block entered from two callers is two places, since it
            // returns to different ones.
            place += f.block->BlockName() + ":" + std::to_string(f.index) + "/";
            if (auto it = comeBack_.find(f.block); it != comeBack_.end())
                back = std::min(back, it->second);
        }
        for (size_t i = 0; i < s.values.size(); ++i) {
            if (lastRead_[i] < back)
                continue;
            // The index stands for the variable, and the separator ends the value, so that a text
            // value cannot run into the fact after it and make two states look alike.
            facts.push_back(std::to_string(i) + "=" + toolkit::ToText(s.values[i]) + "\x1e");
        }
        // A choice that may be taken again offers the same future whether it was taken or not, so
        // it is no fact and does not multiply the states.
        for (size_t i = 0; i < choices_.size(); ++i)
            if (once_[i])
                facts.push_back(std::string(s.visited[i] ? "+" : "-") + std::to_string(i));
        facts.push_back(s.endPanel ? "E" : "-");
    }
    bool Failed() const { return failed_; }

  private:
    struct Segment {
        // Why the commands stopped: choices to pick from, a variable that needs an answer, or the
        // end of the story.
        enum class Kind { Menu, Values, End } kind = Kind::End;
        // Lines shown on the way to the decision, without the texts of the choices.
        int64_t lines = 0;
        std::vector<toolkit::Successor> offered;
        // Kind::Values: the command whose variable takes each of the values in turn.
        const toolkit::Command* at = nullptr;
        toolkit::Variable* variable = nullptr;
        std::vector<toolkit::VariableValue> values;
        // The word that introduces the answer in a printed path, as in: Start: typed $name =
        // "Noa".
        std::string how;
        // Tells a proper ending from a dead end; it means something only for Kind::End.
        bool proper = false;
    };

    size_t VarIndex(const toolkit::Variable* v) const {
        // Variables are told apart by address. One that is not the flowchart's own, or null, gives
        // SIZE_MAX, which callers test before they index.
        for (size_t i = 0; i < f_.Variables().size(); ++i)
            if (f_.Variables()[i].get() == v)
                return i;
        return SIZE_MAX;
    }
    size_t ChoiceIndex(const toolkit::Command* choice) const {
        // For a choice the constructor has not listed this would be one past the end, so it is
        // meant for choices found through the commands' own successors.
        return static_cast<size_t>(std::find(choices_.begin(), choices_.end(), choice) - choices_.begin());
    }

    // Conditions evaluate against the flowchart's variables, and those still hold whatever the
    // last branch left there. Loading the state first is what keeps sibling branches from seeing
    // each other's values.
    void Load(const State& s) {
        for (size_t i = 0; i < s.values.size(); ++i)
            f_.Variables()[i]->Set(s.values[i]);
    }
    void Save(State& s) const {
        for (size_t i = 0; i < s.values.size(); ++i)
            s.values[i] = f_.Variables()[i]->Value();
    }

    // Serves as text for the report and as a key too: loops, early reads and witnesses met on
    // several paths at one command collapse into one entry.
    std::string Where(const toolkit::Command& c) const {
        return c.ParentBlock().BlockName() + " (line " + std::to_string(c.Where().line) + ")";
    }

    void Read(State& s, const toolkit::Variable* v, const toolkit::Command& c) {
        size_t i = VarIndex(v);
        if (i == SIZE_MAX || s.set[i])
            return;
        // Reported once for each variable and command. A global read this early also goes to
        // RunExplore, which repeats the walk with the values that it may bring from elsewhere.
        readBeforeSet_.insert("$" + v->Name() + " at " + Where(c));
        if (v->IsGlobal())
            globalsReadFirst_.insert(v);
    }
    void Wrote(State& s, const toolkit::Variable* v) {
        size_t i = VarIndex(v);
        if (i != SIZE_MAX)
            s.set[i] = true;
    }
    // Whether a way's condition holds, reading its variables; outcome: the condition counts towards those
    // that never change.
    bool Holds(State& s, const toolkit::Successor& way, bool outcome, const std::vector<std::string>& path) {
        if (!way.when)
            return true;
        std::vector<const toolkit::Variable*> vars;
        ConditionVariables(way.when, vars);
        for (const toolkit::Variable* v : vars)
            Read(s, v, *way.via);
        // Evaluated after the reads are noted, against the values that the commands before it have
        // written to the flowchart.
        bool holds = way.when->Evaluate();
        // The language is walked in the authored one only; its conditions pick labels, not the story.
        bool onLanguage = std::any_of(vars.begin(), vars.end(), [&](auto* v) { return IsLanguage(v); });
        if (outcome && !onLanguage) {
            Outcome& o = outcomes_[way.via];
            // Both results gather here over the whole walk. A condition with only one of them at
            // the end is listed as always true or never true.
            o.condition = way.when;
            (holds ? o.held : o.failed) = true;
            Witness(Where(*way.via) + ": " + way.when->Describe() + (holds ? " holds" : " fails"), path);
        }
        return holds;
    }

    // The first path that reached a line, a choice or a condition's outcome.
    void Witness(const std::string& what, const std::vector<std::string>& path) {
        // Kept for the quick walk alone, where the path explains how a place was reached; in a
        // full walk a path for each line would only take memory. The first path found stays, which
        // need not be the shortest.
        if (limits_.quick && !witnesses_.contains(what))
            witnesses_[what] = path;
    }

    void Unlock(const std::string& named, const std::vector<std::string>& path) {
        std::string name = AchievementName(achievements_, named);
        // Unlike Witness this records in both kinds of walk, since the report shows a path for
        // each achievement reached.
        if (!witness_.contains(name))
            witness_[name] = path;
    }

    // Runs the commands that need no player until a choice, an input or the end of the story.
    Segment Step(State& s, const std::vector<std::string>& path) {
        Segment seg;
        // So many commands in a row without a decision can only be a loop that no player could
        // leave. The limit ends it, and the state is then reported as a loop and as a dead end.
        for (int steps = 0; steps < 1'000'000; ++steps) {
            if (s.stack.empty()) {
                seg.proper = s.endPanel;
                return seg;
            }
            // A reference into the stack, no longer valid once a frame is pushed or the stack is
            // cleared.
            Frame& fr = s.stack.back();
            const auto& commands = fr.block->CommandList();
            reachedBlocks_.insert(fr.block);
            // The block has run out. The frame below resumes at the index that was stored when it
            // made its call.
            if (fr.index >= commands.size()) {
                s.stack.pop_back();
                continue;
            }
            const toolkit::Command* c = commands[fr.index].get();
            toolkit::Step step = StepOf(*c);
            if (step.text && !step.choice) {
                ++seg.lines;
                reachedLines_.insert(c);
                Witness(Where(*c) + ": " + step.text->GetStandardText(), path);
                // A name shown in a line counts as a read for the warning about unset variables,
                // though not in FindLiveness: it changes the words on screen but not the way on.
                for (const std::string& name : ReferencedNames(step.text->GetStandardText()))
                    if (const toolkit::Variable* v = f_.GetVariable(name))
                        Read(s, v, *c);
            }
            for (const toolkit::Variable* v : step.reads)
                Read(s, v, *c);
            // The order of these tests sorts the commands that set a variable: a call gives its
            // own answer, a computed value is applied at once, and what remains can only be asked
            // of the player.
            if (!step.calls.empty()) {
                if (Invoke(s, *c, step, path, seg))
                    return seg;
            } else if (step.sets && step.value) {
                step.sets->Set(step.value());
                Wrote(s, step.sets);
            } else if (step.sets) {
                seg.kind = Segment::Kind::Values;
                seg.at = c;
                seg.variable = step.sets;
                seg.values = Samples(*step.sets, lines_, c->Where().line);
                seg.how = "typed";
                return seg;
            }
            // Counts when the panel itself or something below it is switched on. For a panel
            // "Canvas/Fin" the object "Canvas/Fin/Title" counts and "Canvas/Final" does not,
            // thanks to the slash.
            if (!step.object.empty())
                for (const std::string& panel : facts_.endPanels)
                    if (step.active && (step.object == panel || step.object.starts_with(panel + "/")))
                        s.endPanel = true;
            // Done before the choices are filtered, so that a variable that hides a choice is
            // noted as read as well.
            for (const toolkit::Successor& way : step.next)
                if (way.kind == toolkit::Successor::Kind::Choice) {
                    std::vector<const toolkit::Variable*> vars;
                    ConditionVariables(way.when, vars);
                    for (const toolkit::Variable* v : vars)
                        Read(s, v, *way.via);
                }
            for (const toolkit::Successor& way : step.next)
                if (way.kind == toolkit::Successor::Kind::Choice &&
                    !(way.once && s.visited[ChoiceIndex(way.via)]) && (!way.when || way.when->Evaluate()))
                    seg.offered.push_back(way);
            // With all choices taken or hidden there is no menu to stop at, and the story goes on
            // by the other ways below.
            if (!seg.offered.empty()) {
                seg.kind = Segment::Kind::Menu;
                return seg;
            }
            // The first way whose condition holds is taken, so the order in which a command lists
            // its ways matters, and conditions after it are not tested on this path.
            const toolkit::Successor* way = nullptr;
            for (const toolkit::Successor& w : step.next)
                if (w.kind != toolkit::Successor::Kind::Choice && Holds(s, w, true, path)) {
                    way = &w;
                    break;
                }
            // A command with no way that holds ends its block, as if it had returned.
            switch (way ? way->kind : toolkit::Successor::Kind::Return) {
                case toolkit::Successor::Kind::Next:
                case toolkit::Successor::Kind::Choice:
                    fr.index = way->index;
                    break;
                case toolkit::Successor::Kind::Jump:
                    // Replaces the running frame: unlike a call, a jump leaves nothing to come
                    // back to, while the callers below stay on the stack.
                    fr = {way->block, 0};
                    break;
                case toolkit::Successor::Kind::Call:
                    // The place to resume is stored before the push, because the push can move the
                    // stack's memory and leave fr pointing at nothing.
                    fr.index = way->index;
                    s.stack.push_back({way->block, 0});
                    break;
                case toolkit::Successor::Kind::Return:
                    s.stack.pop_back();
                    break;
                case toolkit::Successor::Kind::Stop:
                    // Ends the callers too. The next turn of the loop finds the stack empty and
                    // lets the end panel decide whether this was a proper ending.
                    s.stack.clear();
                    break;
                case toolkit::Successor::Kind::Leave:
                    s.stack.clear();
                    // Leaving counts as a proper ending by itself, with or without an end panel.
                    seg.proper = true;
                    return seg;
            }
        }
        loops_.insert(Where(*s.stack.back().block->CommandList().front()));
        return seg;
    }

    // Answers a call as the game would; true when it ends the chapter or when its answer is one of several
    // (the language), which seg then lists.
    bool Invoke(State& s, const toolkit::Command& c, const toolkit::Step& step,
                const std::vector<std::string>& path, Segment& seg) {
        const std::string& method = step.calls;
        std::string argument = step.argument ? toolkit::ToText(step.argument->Get()) : std::string();
        if (method == "ChapterManager.UnlockArchivement") {
            Unlock(argument, path);
        } else if (method == "ChapterManager.ChangeScene") {
            s.stack.clear();
            return true;
        } else if (step.sets && method == "ChapterManager.GetLanguajeCode") {
            // The languages are listed as answers and so count as paths, but as the variable is no
            // part of a state's key, they share one state: the first is walked and the others take
            // its totals from the table.
            seg.kind = Segment::Kind::Values;
            seg.at = &c;
            seg.variable = step.sets;
            seg.values = {std::string()};
            for (const char* language : kTranslations)
                seg.values.emplace_back(std::string(language));
            seg.how = "language";
            return true;
        } else if (step.sets) {
            if (method == "ChapterManager.GetUserName")
                step.sets->Set(std::string(kPlayerName));
            // The result of another method is not known here, so the variable keeps its value; it
            // still counts as written and is not reported as read too early.
            Wrote(s, step.sets);
        }
        return false;
    }

    // The brought variables take their values when the story loads, before its first command: each of them,
    // in the order declared, is tried with every value it can carry.
    Totals Bring(const State& s, std::vector<std::unique_ptr<toolkit::Variable>>::const_iterator from,
                 std::vector<std::string>& path) {
        auto v = std::find_if(from, f_.Variables().end(),
                              [&](const auto& v) { return brought_.contains(v.get()); });
        // With no brought variable left, the starting state is complete and the walk proper
        // begins.
        if (v == f_.Variables().end())
            return Walk(s, path, 0);
        size_t i = VarIndex(v->get());
        Totals t;
        bool first = true;
        // Each call fixes one variable and leaves the rest to the next, so the walk starts once
        // for each combination: two globals with 3 and 2 values give 6 starts.
        for (const toolkit::VariableValue& value : carried_.Of(**v)) {
            State next = s;
            next.values[i] = value;
            // A brought value counts as set, so the repeated walk does not report the same global
            // as read first again. That is what lets the loop in RunExplore come to an end.
            next.set[i] = true;
            path.push_back(s.stack.front().block->BlockName() + ": brought $" + (*v)->Name() + " = \"" +
                           toolkit::ToText(value) + "\"");
            Add(t, Bring(next, v + 1, path), first);
            path.pop_back();
            first = false;
        }
        return t;
    }

    // The quick walk goes on from a place only with a fact, or a pair of facts, that the place has not seen.
    bool Fresh(const std::string& place, const std::vector<std::string>& facts) {
        // Not a structured binding: the lambda below takes it, which the web build's compiler cannot.
        auto entry = seen_.try_emplace(place);
        auto& known = entry.first->second;
        // A place met for the first time is worth walking whatever its facts are.
        bool fresh = entry.second;
        // Each fact and each pair of facts: a branch may need two of them together.
        auto see = [&](std::string fact) {
            // Measured before the string is moved into the set, after which its size could not be
            // relied on.
            size_t bytes = fact.size() + kEntryBytes;
            if (known.insert(std::move(fact)).second) {
                fresh = true;
                bytes_ += bytes;
            }
        };
        // With j starting at i a fact is also paired with itself, which stands for the fact alone.
        // Three facts give six entries. The loops do not stop at the first new one, since each has
        // to be recorded for later visits.
        for (size_t i = 0; i < facts.size(); ++i)
            for (size_t j = i; j < facts.size(); ++j)
                see(facts[i] + facts[j]);
        return fresh;
    }

    // The state comes by value because Step moves its stack and variables on. The key is built
    // before that, so it describes the state as it was entered.
    Totals Walk(State s, std::vector<std::string>& path, int depth) {
        std::string key;
        std::vector<std::string> facts;
        Describe(s, key, facts);
        std::string place = key;
        for (const std::string& fact : facts)
            key += fact;
        // A finished state returns its totals without being walked again. An unfinished one lies
        // on the current path, so the story has come round in a circle; it adds no path, otherwise
        // the recursion would not end.
        if (auto it = totals_.find(key); it != totals_.end())
            return it->second.done ? it->second : Totals{};
        // Asked after the table, so a repeat of a finished state still gives its totals; a state
        // cut here adds no paths, which makes the quick walk's path count partial.
        if (limits_.quick && !Fresh(place, facts))
            return Totals{};
        // Comes after the lookups, so states already known are still answered once a limit is
        // reached. The walk does not abort: it unwinds, and the remaining branches are cut as they
        // meet this test.
        if (static_cast<int64_t>(totals_.size()) >= limits_.maxStates || bytes_ >= limits_.maxBytes ||
            depth >= kMaxDepth) {
            stopped_ = true;
            tooLong_ = tooLong_ || depth >= kMaxDepth;
            return Totals{};
        }
        bytes_ += key.size() + kEntryBytes;
        // The unfinished entry has to be in the table before the branches are walked, because it
        // is what they find when they return here.
        totals_[key] = Totals{};
        // Load, Step and Save belong together in this order: the branches below copy s, which must
        // by then hold what the commands wrote to the flowchart's variables.
        Load(s);
        Segment seg = Step(s, path);
        Save(s);
        Totals t;
        if (seg.kind == Segment::Kind::End) {
            t.paths = 1;
            // Zero for now, as this segment's own lines are added below for the three kinds alike.
            t.shortest = t.longest = 0;
            if (!seg.proper)
                deadEnds_.push_back(path);
        } else if (seg.kind == Segment::Kind::Menu) {
            bool first = true;
            for (const toolkit::Successor& choice : seg.offered) {
                reachedChoices_.insert(choice.via);
                // Each choice starts from its own copy, so that what one branch does or takes is
                // not seen by the next.
                State next = s;
                next.visited[ChoiceIndex(choice.via)] = true;
                // Step stopped with the frame still at the menu, so the choice itself says where
                // the story continues.
                next.stack.back().index = choice.index;
                std::string text = StepOf(*choice.via).text->GetStandardText();
                path.push_back(choice.via->ParentBlock().BlockName() + ": " + text);
                Witness(Where(*choice.via) + ": " + text, path);
                Add(t, Walk(next, path, depth + 1), first);
                path.pop_back();
                first = false;
            }
        } else {
            toolkit::Variable& v = *seg.variable;
            bool first = true;
            for (const toolkit::VariableValue& sample : seg.values) {
                State next = s;
                next.values[VarIndex(&v)] = sample;
                next.set[VarIndex(&v)] = true;
                // Continues after the command that asked; left at the same index, the walk would
                // ask again.
                next.stack.back().index = seg.at->CommandIndex() + 1;
                path.push_back(seg.at->ParentBlock().BlockName() + ": " + seg.how + " $" + v.Name() +
                               " = \"" + toolkit::ToText(sample) + "\"");
                Add(t, Walk(next, path, depth + 1), first);
                path.pop_back();
                first = false;
            }
        }
        // The branches' totals begin after this segment. With 4 lines here and 3 to 9 after the
        // decision, the state has 7 to 13.
        t.shortest += seg.lines;
        t.longest += seg.lines;
        t.done = true;
        // Stored with done set, which turns the entry from a mark of a circle into an answer for
        // later visits.
        totals_[key] = t;
        return t;
    }

    // How much of the story the walk reached.
    json Coverage(size_t blocksMissed) const {
        size_t choices = 0, lines = 0;
        for (const auto& b : f_.Blocks())
            for (const auto& c : b->CommandList())
                if (toolkit::Step step = StepOf(*c); step.text)
                    ++(step.choice ? choices : lines);
        size_t branches = 0, both = 0;
        // Covers the conditions that the walk evaluated; one in a part it did not reach is missing
        // from the total as well.
        for (const auto& [c, seen] : outcomes_) {
            ++branches;
            both += seen.held && seen.failed;
        }
        auto of = [](size_t reached, size_t all) {
            return std::to_string(reached) + " of " + std::to_string(all);
        };
        return {{"blocks", of(f_.Blocks().size() - blocksMissed, f_.Blocks().size())},
                {"choices", of(reachedChoices_.size(), choices)},
                {"lines", of(reachedLines_.size(), lines)},
                {"conditionsBothWays", of(both, branches)}};
    }

    json Report(const Totals& t) {
        json r;
        r["paths"] = t.paths;
        r["linesShortest"] = t.shortest;
        r["linesLongest"] = t.longest;
        r["states"] = totals_.size();
        json dead = json::array();
        for (const auto& p : deadEnds_)
            dead.push_back(p);
        r["deadEnds"] = dead;
        json blocks = json::array(), choices = json::array(), lines = json::array();
        // A set, so an achievement unlocked in several places is reported once.
        std::set<std::string> unlocks;
        for (const auto& b : f_.Blocks()) {
            if (!reachedBlocks_.contains(b.get()))
                blocks.push_back(b->BlockName());
            for (const auto& c : b->CommandList()) {
                toolkit::Step step = StepOf(*c);
                if (step.text && step.choice && !reachedChoices_.contains(c.get()))
                    choices.push_back(Where(*c) + ": " + step.text->GetStandardText());
                // Lines of an unreached block are left out, since the block is listed itself and
                // its lines would only bury the ones skipped inside reached blocks.
                if (step.text && !step.choice && !reachedLines_.contains(c.get()) &&
                    reachedBlocks_.contains(b.get()))
                    lines.push_back(Where(*c) + ": " + step.text->GetStandardText());
                if (step.calls == "ChapterManager.UnlockArchivement" && step.argument)
                    unlocks.insert(AchievementName(achievements_, toolkit::ToText(step.argument->Get())));
            }
        }
        r["unreachedBlocks"] = blocks;
        r["unreachedChoices"] = choices;
        r["unreachedLines"] = lines;
        json always = json::array(), never = json::array();
        for (const auto& [c, seen] : outcomes_) {
            if (seen.held && !seen.failed)
                always.push_back(Where(*c) + ": " + seen.condition->Describe());
            if (!seen.held && seen.failed)
                never.push_back(Where(*c) + ": " + seen.condition->Describe());
        }
        r["alwaysTrue"] = always;
        r["neverTrue"] = never;
        r["readBeforeSet"] = readBeforeSet_;
        json reached = json::object(), unreachable = json::array(), unknown = json::array();
        for (const std::string& id : unlocks) {
            if (auto it = witness_.find(id); it != witness_.end())
                reached[id] = it->second;
            else
                unreachable.push_back(id);
            // With an empty catalogue, which RunExplore also supplies when none loads, nothing can
            // be called unknown, and the test is skipped.
            if (!achievements_.achievements.empty() && !achievements_.Named(id))
                unknown.push_back(id);
        }
        r["achievements"] = reached;
        r["unreachableAchievements"] = unreachable;
        r["unknownAchievements"] = unknown;
        r["loops"] = loops_;
        r["walk"] = limits_.quick ? "quick" : "full";
        if (limits_.quick)
            r["witnesses"] = witnesses_;
        if (stopped_)
            r["stopped"] = "the walk stopped at its limit of " + std::to_string(limits_.maxStates) +
                           " states, " + std::to_string(limits_.maxBytes >> 20) + " MB or paths of " +
                           std::to_string(kMaxDepth) + " choices and answers, after " +
                           std::to_string(totals_.size()) + " states (about " + std::to_string(bytes_ >> 20) +
                           " MB" + (tooLong_ ? ", a path that long" : "") +
                           "); the lists cover what it walked";
        r["covered"] = Coverage(blocks.size());
        // Decides the exit status. One-sided conditions, early reads and unreached choices or
        // lines are listed but do not fail the chapter; stopping at a limit does, since the result
        // is then incomplete.
        failed_ =
            !deadEnds_.empty() || !blocks.empty() || !unreachable.empty() || !unknown.empty() || stopped_;
        return r;
    }

    toolkit::Flowchart& f_;
    const SceneFacts& facts_;
    const std::vector<std::string>& lines_;
    const CarriedValues& carried_;
    const std::set<const toolkit::Variable*>& brought_;
    const games::AchievementCatalog& achievements_;
    std::set<const toolkit::Variable*> globalsReadFirst_;
    /// Every choice, and whether it is hidden once taken.
    std::vector<const toolkit::Command*> choices_;
    std::vector<bool> once_;
    // By variable: the last source line where something that steers the story reads it, 0 when
    // nothing does, -1 for a language variable.
    std::vector<int> lastRead_;
    // For each block the lowest source line that the story can still come back to from it.
    std::map<const toolkit::Block*, int> comeBack_;
    // Totals by state, keyed by its place followed by its facts. It prevents repeated work and
    // detects circles.
    std::unordered_map<std::string, Totals> totals_;
    std::set<const toolkit::Block*> reachedBlocks_;
    std::set<const toolkit::Command*> reachedChoices_;
    std::set<const toolkit::Command*> reachedLines_;
    struct Outcome {
        const toolkit::Condition* condition = nullptr;
        bool held = false, failed = false;
    };
    // Keyed by the command that carries the condition.
    std::map<const toolkit::Command*, Outcome> outcomes_;
    std::set<std::string> readBeforeSet_;
    std::set<std::string> loops_;
    // The first path to each achievement, by its catalogue name.
    std::map<std::string, std::vector<std::string>> witness_;
    // The first path to each line, choice and condition result, filled by the quick walk.
    std::map<std::string, std::vector<std::string>> witnesses_;
    std::vector<std::vector<std::string>> deadEnds_;
    bool failed_ = false;
    // What a kept state or fact costs besides its text: the node of its table.
    static constexpr size_t kEntryBytes = 96;
    // Each choice or answer on a path is a level of the walk's recursion.
    static constexpr int kMaxDepth = 1000;
    const Limits& limits_;
    // An estimate from the lengths of the keys and facts kept, compared with the memory limit.
    size_t bytes_ = 0;
    bool stopped_ = false, tooLong_ = false;
    // For the quick walk: by place, the facts and pairs of facts that it has been entered with.
    std::unordered_map<std::string, std::unordered_set<std::string>> seen_;
};

// Lines without a translation, and translations whose references or tags differ from the authored line.
json CheckTranslations(const toolkit::Flowchart& f, const fs::path& content, bool& failed) {
    json missing = json::array(), differ = json::array();
    toolkit::StringTable table;
    std::string why;
    // One entry stands for the whole table; listing each line in each language as missing would
    // say the same many times over.
    if (!table.Read(content / toolkit::StringTable::PathOf(f.localizationId), why)) {
        missing.push_back("no string table: " + why);
        failed = true;
        return {{"missing", missing}, {"differ", differ}};
    }
    auto check = [&](const std::string& id, const std::string& authored) {
        for (const char* language : kTranslations) {
            const std::string* text = table.Find(id, language);
            if (!text || text->empty()) {
                missing.push_back(id + " " + language);
                failed = true;
            } else if (Marks(*text) != Marks(authored)) {
                // Listed for the writer to look at but not counted as pending, because a
                // translation may have good reason to drop or add a mark.
                differ.push_back(id + " " + language + ": " + *text);
            }
        }
    };
    // The commands' texts, then the characters' names, which lead the list.
    const auto& texts = f.LocalizedTexts();
    size_t names = f.Characters().size();
    // Relies on the names coming first in the list: with 2 characters, entries 0 and 1 are names
    // and the commands' texts start at 2. Commands without authored text need no translation.
    for (size_t i = names; i < texts.size(); ++i)
        if (!texts[i].authored.empty())
            check(texts[i].id, texts[i].authored);
    for (size_t i = 0; i < names; ++i)
        check(texts[i].id, texts[i].authored);
    return {{"missing", missing}, {"differ", differ}};
}

// The chapters that the menu offers: the scenes of the chapter catalogue, read as the game reads it; none,
// with why, when it does not read.
std::optional<std::vector<std::string>> Chapters(engine::Assets& assets, std::string& why) {
    auto catalogue = std::dynamic_pointer_cast<ChapterScriptables>(assets.Load(kCatalogue, why));
    if (!catalogue) {
        // A load that failed has already said why; an empty message means that the file loaded as
        // something other than a catalogue.
        why = why.empty() ? std::string(kCatalogue) + ": not a chapter catalogue" : why;
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const ChapterData& entry : catalogue->Chapter)
        if (entry.isAvailable && !entry.chapterName.empty())
            out.push_back(entry.chapterName);
    return out;
}

void PrintList(const char* title, const json& items) {
    if (items.empty())
        return;
    std::cout << "  " << title << ":\n";
    for (const json& i : items) {
        if (i.is_array()) {
            std::string path;
            for (const json& step : i)
                path += (path.empty() ? "" : " > ") + step.get<std::string>();
            // An empty path means that no choice or answer was needed to get there.
            std::cout << "    " << (path.empty() ? "(start)" : path) << "\n";
        } else {
            std::cout << "    " << i.get<std::string>() << "\n";
        }
    }
}

}  // namespace

// Returns 0 when no problem is found, 2 for a scene that does not exist and 1 for other failures.
// Missing translations count as a problem only under --strict.
int RunExplore(const CommandLine& cl) {
    auto started = std::chrono::steady_clock::now();
    engine::EngineOptions options = cl.options;
    // Keeps the player's stored settings out of the walk and the walk out of them.
    options.settingsPath = ":memory:";
    engine::Engine engine(options, std::make_unique<engine::NullBackend>());
    const fs::path content = options.content;
    std::string why;
    std::optional<std::vector<std::string>> chapters = Chapters(engine.GetAssets(), why);
    if (!chapters) {
        std::cerr << "velbrin: " << why << "\n";
        return 1;
    }
    std::vector<std::string> scenes =
        cl.arguments[0] == "all" ? *chapters : std::vector<std::string>{cl.arguments[0]};
    std::unique_ptr<engine::TextMeasure> measure = engine::LoadTextMeasure(why);
    if (!measure) {
        std::cerr << "velbrin: cannot measure text: " << why << "\n";
        return 1;
    }
    LineFit fit(content, std::move(measure), why);
    // The constructor reports its failure through why alone, so the steps before this have to
    // leave it empty.
    if (!why.empty()) {
        std::cerr << "velbrin: " << why << "\n";
        return 1;
    }
    CarriedValues carried;
    std::vector<std::unique_ptr<toolkit::Flowchart>> known;
    // The catalogue's chapters are read even when one scene is asked for, since the values carried
    // into it can come from any of them.
    for (const std::string& scene : *chapters) {
        std::optional<SceneFacts> facts = ReadScene(content, scene, why);
        if (!facts) {
            std::cerr << "velbrin: " << why << "\n";
            return 1;
        }
        for (const std::string& source : facts->sources)
            if (auto story = ReadFile(content / source)) {
                auto& f = *known.emplace_back(std::make_unique<toolkit::Flowchart>());
                f.source = source;
                // A story with load problems teaches nothing, as its variables and commands may be
                // incomplete; if it is itself asked for, the loop below reports it.
                if (f.LoadStory(*story, &engine.GetAssets()).empty())
                    carried.Learn(f);
            }
    }
    json report = json::object();
    std::set<std::string> reachedEverywhere;
    bool failed = false;
    size_t states = 0;
    bool pending = false;
    const Limits limits{.quick = cl.quick, .maxStates = cl.maxStates};
    // The game's own list: what the chapters unlock is looked up in it, and all of it is to be unlocked.
    auto achievements = std::dynamic_pointer_cast<games::AchievementCatalog>(
        engine.GetAssets().Load(games::AchievementCatalog::kPath, why));
    // An empty catalogue lets the walk go on without checking names: stories keep the names they
    // wrote, and none is called unknown.
    if (!achievements)
        achievements = std::make_shared<games::AchievementCatalog>();
    for (const std::string& scene : scenes) {
        if (!fs::exists(content / "scenes" / (scene + ".json"))) {
            std::cerr << "velbrin: no scene " << scene << "\n";
            return 2;
        }
        std::optional<SceneFacts> read = ReadScene(content, scene, why);
        if (!read) {
            std::cerr << "velbrin: " << why << "\n";
            return 1;
        }
        const SceneFacts& facts = *read;
        for (const std::string& source : facts.sources) {
            auto story = ReadFile(content / source);
            toolkit::Flowchart f;
            f.source = source;
            if (!story || !f.LoadStory(*story, &engine.GetAssets()).empty() || f.Blocks().empty()) {
                std::cerr << "velbrin: " << source << " does not load; see velbrin check\n";
                return 1;
            }
            std::vector<std::string> lines;
            std::istringstream in(*story);
            for (std::string line; std::getline(in, line);)
                lines.push_back(line);
            // A global variable starts with what an earlier chapter or play left, which matters only where
            // the chapter can read it before writing it: the walk is done again with those brought in.
            std::set<const toolkit::Variable*> brought;
            json r;
            for (;;) {
                // A walk leaves the variables at the values of its last branch, and the next
                // explorer takes its starting values from them.
                f.Reset(true, true);
                Explorer explorer(f, facts, lines, carried, brought, limits, *achievements);
                r = explorer.Run();
                const auto& more = explorer.GlobalsReadFirst();
                // Values brought in can open branches that read further globals. If the first walk
                // reads $met too early, the second brings it in and may find $trust, and the third
                // brings both. The set only grows, so the repetition ends, and the last walk alone
                // is counted and reported.
                if (std::includes(brought.begin(), brought.end(), more.begin(), more.end())) {
                    states += explorer.States();
                    failed = failed || explorer.Failed();
                    break;
                }
                brought.insert(more.begin(), more.end());
            }
            // Kept apart from failed, so that translations still to be done fail the run only when
            // --strict asks for it.
            bool translationPending = false;
            r["translations"] = CheckTranslations(f, content, translationPending);
            pending = pending || translationPending;
            // A table that cannot be read is reported with the translations; its lines are measured as
            // authored.
            toolkit::StringTable table;
            std::string unread;
            table.Read(content / toolkit::StringTable::PathOf(f.localizationId), unread);
            r["overflows"] = fit.Overflows(f, table);
            failed = failed || !r["overflows"].empty();
            for (const auto& [name, path] : r["achievements"].items())
                reachedEverywhere.insert(name);
            report[scene] = r;
        }
    }
    json unreachable = json::array();
    // Only a run over the whole catalogue can tell that no chapter unlocks an achievement; after
    // one scene the list would name those of the others.
    if (cl.arguments[0] == "all")
        for (const games::AchievementDefinition& a : achievements->achievements)
            if (std::string name(games::AchievementCatalog::StoryName(a)); !reachedEverywhere.contains(name))
                unreachable.push_back(name);
    failed = failed || !unreachable.empty() || (cl.strict && pending);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (cl.json) {
        json out = {{"chapters", report},
                    {"unreachableAchievements", unreachable},
                    {"states", states},
                    {"seconds", seconds}};
        // Text that is not valid UTF-8 is replaced in the output, where the default handler would
        // throw and lose the whole report.
        std::cout << out.dump(1, ' ', false, json::error_handler_t::replace) << "\n";
        return failed ? 1 : 0;
    }
    // A quick walk or one stopped at its limit proves only what it reached.
    for (const auto& [scene, r] : report.items()) {
        const json& covered = r["covered"];
        std::string coverage = "; reached " + covered["lines"].get<std::string>() + " lines, " +
                               covered["choices"].get<std::string>() + " choices, " +
                               covered["blocks"].get<std::string>() + " blocks";
        // A quick walk skips repeats without counting their paths, so it prints what it reached in
        // place of numbers of paths and lines.
        if (cl.quick)
            std::printf("%s: quick walk, %zu states%s\n", scene.c_str(), r["states"].get<size_t>(),
                        coverage.c_str());
        else
            std::printf("%s: %.0f paths, %lld to %lld lines, %zu states\n", scene.c_str(),
                        r["paths"].get<double>(), static_cast<long long>(r["linesShortest"].get<int64_t>()),
                        static_cast<long long>(r["linesLongest"].get<int64_t>()), r["states"].get<size_t>());
        if (r.contains("stopped"))
            std::printf("  %s%s\n", r["stopped"].get<std::string>().c_str(), coverage.c_str());
        // Softens the headings below: after a partial walk, something not reached may still be
        // reachable.
        bool partial = cl.quick || r.contains("stopped");
        PrintList("dead ends", r["deadEnds"]);
        PrintList(partial ? "blocks not reached by this walk" : "blocks never reached", r["unreachedBlocks"]);
        PrintList(partial ? "choices not reached by this walk" : "choices never reached",
                  r["unreachedChoices"]);
        PrintList(partial ? "lines not reached by this walk" : "lines never reached", r["unreachedLines"]);
        PrintList(partial ? "conditions true wherever this walk tried them" : "conditions always true",
                  r["alwaysTrue"]);
        PrintList(partial ? "conditions false wherever this walk tried them" : "conditions never true",
                  r["neverTrue"]);
        PrintList("variables read before they are set", r["readBeforeSet"]);
        PrintList("achievements that cannot be unlocked", r["unreachableAchievements"]);
        PrintList("achievements that the catalogue does not know", r["unknownAchievements"]);
        PrintList(cl.strict ? "translations missing" : "translations pending (a problem only with --strict)",
                  r["translations"]["missing"]);
        PrintList("translations whose references or tags differ", r["translations"]["differ"]);
        PrintList("lines that overflow their box", r["overflows"]);
        std::cout << "  achievements (" << r["achievements"].size() << "), with a witness path:\n";
        for (const auto& [name, path] : r["achievements"].items()) {
            std::string steps;
            for (const json& step : path)
                steps += (steps.empty() ? "" : " > ") + step.get<std::string>();
            std::cout << "    " << name << ": " << (steps.empty() ? "(start)" : steps) << "\n";
        }
    }
    if (!unreachable.empty())
        PrintList("achievements unlocked by no chapter", unreachable);
    // The test on states avoids a division by zero when the scenes hold no flowchart.
    std::printf("explored %zu states in %.2f s (%.1f us a state)%s%s\n", states, seconds,
                states ? seconds * 1e6 / static_cast<double>(states) : 0.0, failed ? "; problems found" : "",
                pending && !cl.strict ? "; translations pending" : "");
    return failed ? 1 : 0;
}
