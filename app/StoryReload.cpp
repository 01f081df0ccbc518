#include "app/StoryReload.h"

#include <map>

#include <nlohmann/json.hpp>

#include "app/ShownPath.h"
#include "app/StoryFiles.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/Command.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StorySave.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const auto registered = engine::Reflect<StoryWatcher>("StoryWatcher");

/// Where a block stands, by what survives an edit: the block's name, the identifier of the last line at or
/// above the command it waits on, and how many commands below that line it is.
struct Anchor {
    std::string block;
    std::string line;
    size_t below = 0;
};

Anchor AnchorOf(const toolkit::Block& block, size_t index) {
    const auto& commands = block.CommandList();
    for (size_t i = std::min(index, commands.size() - 1) + 1; i-- > 0;)
        if (auto* l = dynamic_cast<const toolkit::Localizable*>(commands[i].get()))
            return {block.BlockName(), l->GetStringId(), index - i};
    return {block.BlockName(), "", index};
}

/// The command index of an anchor in the new story; none when its block is gone.
std::optional<size_t> IndexOf(const toolkit::Flowchart& f, const Anchor& a) {
    const toolkit::Block* block = f.FindBlock(a.block);
    if (!block || block->CommandList().empty())
        return std::nullopt;
    const auto& commands = block->CommandList();
    size_t at = 0;
    if (!a.line.empty())
        for (size_t i = 0; i < commands.size(); ++i)
            if (auto* l = dynamic_cast<const toolkit::Localizable*>(commands[i].get());
                l && l->GetStringId() == a.line)
                at = i;
    return std::min(at + a.below, commands.size() - 1);
}

struct Place {
    Anchor at;
    std::optional<Anchor> caller;
};

std::vector<Place> PlacesOf(const toolkit::Flowchart& f) {
    std::vector<Place> places;
    for (auto& b : f.Blocks()) {
        if (!b->ActiveCommand())
            continue;
        Place p{AnchorOf(*b, b->ActiveIndex()), std::nullopt};
        if (const toolkit::Block* caller = b->Caller())
            p.caller = AnchorOf(*caller, b->ResumeIndex());
        places.push_back(std::move(p));
    }
    return places;
}

/// The old story's state in the save format, fitted to the new story: its variables that are still there
/// with the same kind, its places found again. False, naming the block, when a place's block is gone.
bool Fitted(const toolkit::Flowchart& f, const json& old,
            const std::map<std::string, toolkit::VariableKind>& kinds, const std::vector<Place>& places,
            json& out, std::string& lost) {
    json variables = json::object();
    for (auto& [name, value] : old["variables"].items())
        if (toolkit::Variable* v = f.GetVariable(name); v && kinds.at(name) == v->Kind())
            variables[name] = value;
    json blocks = json::array();
    for (const Place& p : places) {
        auto index = IndexOf(f, p.at);
        auto resume = p.caller ? IndexOf(f, *p.caller) : std::optional<size_t>(0);
        if (!index || !resume) {
            lost = !index ? p.at.block : p.caller->block;
            return false;
        }
        blocks.push_back({{"block", p.at.block},
                          {"index", *index},
                          {"caller", p.caller ? p.caller->block : ""},
                          // The caller goes on after the call it made.
                          {"resume", p.caller ? *resume + 1 : 0}});
    }
    out = {
        {"id", f.localizationId}, {"variables", variables}, {"states", json::object()}, {"blocks", blocks}};
    return true;
}

void StartAgain(toolkit::Flowchart& f) {
    if (toolkit::Block* start = f.startBlock.empty()
                                    ? (f.Blocks().empty() ? nullptr : f.Blocks().front().get())
                                    : f.FindBlock(f.startBlock))
        f.ExecuteBlock(*start);
}

}  // namespace

Reloaded ReloadStory(toolkit::Flowchart& f, engine::Assets& assets, engine::Settings& settings) {
    auto file = engine::PathInside(assets.Root(), f.source);
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    std::string shown = file ? ShownPath(*file) : f.source;
    if (!text)
        return {false, shown + ": cannot be read; the story goes on as it was"};
    toolkit::Flowchart probe;
    probe.source = f.source;
    auto problems = probe.LoadStory(*text, &assets);
    if (!problems.empty())
        return {false,
                toolkit::FormatError(shown, problems.front()) +
                    (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : "") +
                    "; the story goes on as it was"};

    json old = toolkit::StorySave::Capture(f);
    std::map<std::string, toolkit::VariableKind> kinds;
    for (auto& v : f.Variables())
        kinds[v->Name()] = v->Kind();
    std::vector<Place> places = PlacesOf(f);
    // The custom tags are the flowchart's while it is enabled: they go and come back with the new story.
    bool enabled = f.IsActiveAndEnabled();
    if (enabled)
        f.OnDisable();
    f.LoadStory(*text, &assets);
    if (enabled)
        f.OnEnable();
    f.ReadGlobals(settings);
    toolkit::Localization::Apply(f);
    json fitted;
    std::string lost, why;
    if (!Fitted(f, old, kinds, places, fitted, lost) || !toolkit::StorySave::Restore(f, fitted, why)) {
        StartAgain(f);
        return {false, shown + ": reloaded; " +
                           (lost.empty() ? "the place does not fit (" + why + ")"
                                         : "block \"" + lost + "\" is gone") +
                           ", the story starts again"};
    }
    std::string at;
    for (const Place& p : places)
        at += (at.empty() ? " at " : ", ") + p.at.block + (p.at.line.empty() ? "" : " #" + p.at.line);
    return {true, shown + ": reloaded" + at};
}

void StoryWatcher::AddTo(engine::Engine& engine) {
    engine::SceneObject& o = engine.GetScenes().CreateObject("StoryWatcher");
    o.AddComponent<StoryWatcher>();
    engine.GetScenes().KeepAlive(o);
}

void StoryWatcher::OnUpdate() {
    sinceLook_ += GetServices().GetClock().unscaledDeltaTime;
    if (sinceLook_ < kLookEvery)
        return;
    sinceLook_ = 0;
    engine::Assets& assets = GetServices().GetAssets();
    for (toolkit::Flowchart* f : GetServices().GetScenes().FindObjectsOfType<toolkit::Flowchart>(true)) {
        auto file = engine::PathInside(assets.Root(), f->source);
        std::error_code ec;
        auto written = file ? fs::last_write_time(*file, ec) : fs::file_time_type();
        if (!file || ec)
            continue;
        auto [seen, added] = written_.try_emplace(f->source, written);
        if (added || seen->second == written)
            continue;
        seen->second = written;
        Reloaded r = ReloadStory(*f, assets, GetServices().GetSettings());
        engine::Log::Write(r.ok ? engine::LogLevel::Info : engine::LogLevel::Warning, r.said);
    }
}
