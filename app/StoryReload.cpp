/*
 * Swaps the text of a running story and tries to put it back where it stood. StoryWatcher compares
 * the write times of the flowcharts' files and calls ReloadStory for a changed one, which parses
 * the new text on a spare flowchart, captures the state, loads the text and applies the state
 * again. The outcome comes back as a Reloaded, whose ok picks the log level.
 */
#include "app/StoryReload.h"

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
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StoryState.h"

namespace fs = std::filesystem;

namespace {

const auto registered = engine::Reflect<StoryWatcher>("StoryWatcher");

// Runs the block named by startBlock, or the first block when no name is set. A flowchart without
// blocks stays idle.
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
    // The new text is tried on a spare flowchart first, so a parse error leaves the running one
    // untouched.
    toolkit::Flowchart probe;
    probe.source = f.source;
    auto problems = probe.LoadStory(*text, &assets);
    if (!problems.empty())
        return {false,
                toolkit::FormatError(shown, problems.front()) +
                    (problems.size() > 1 ? " (and " + std::to_string(problems.size() - 1) + " more)" : "") +
                    "; the story goes on as it was"};

    // Must come before LoadStory, which replaces the blocks that the running positions refer to.
    toolkit::FlowchartState state = toolkit::StoryState::Capture(f);
    // The custom tags are the flowchart's while it is enabled: they go and come back with the new story.
    bool enabled = f.IsActiveAndEnabled();
    if (enabled)
        f.OnDisable();
    f.LoadStory(*text, &assets);
    if (enabled)
        f.OnEnable();
    f.ReadGlobals(settings);
    toolkit::Localization::Apply(f);
    std::string why;
    toolkit::StoryState::Fit fit = toolkit::StoryState::Apply(state, f, why);
    if (fit == toolkit::StoryState::Fit::None) {
        StartAgain(f);
        return {false, shown + ": reloaded; " + why + ", the story starts again"};
    }
    // Built from the captured state, so it names the places before the reload, such as " at Intro
    // #3, Side after #7".
    std::string at;
    for (const auto& r : state.running)
        at += (at.empty() ? " at " : ", ") + r.at.block +
              (!r.at.id.empty()      ? " #" + r.at.id
               : !r.at.after.empty() ? " after #" + r.at.after
                                     : "");
    // A place found only on an earlier line also gives ok = false, so the watcher logs it as a
    // warning although the story goes on.
    return {fit == toolkit::StoryState::Fit::Exact,
            shown + ": reloaded" + at +
                (fit == toolkit::StoryState::Fit::Earlier ? ", from a line above it" : "")};
}

void StoryWatcher::AddTo(engine::Engine& engine) {
    engine::SceneObject& o = engine.GetScenes().CreateObject("StoryWatcher");
    o.AddComponent<StoryWatcher>();
    engine.GetScenes().KeepAlive(o);
}

void StoryWatcher::OnUpdate() {
    // Unscaled time keeps the preview working while the game's time scale is zero.
    sinceLook_ += GetServices().GetClock().unscaledDeltaTime;
    if (sinceLook_ < kLookEvery)
        return;
    sinceLook_ = 0;
    engine::Assets& assets = GetServices().GetAssets();
    for (toolkit::Flowchart* f : GetServices().GetScenes().FindObjectsOfType<toolkit::Flowchart>(true)) {
        auto file = engine::PathInside(assets.Root(), f->source);
        std::error_code ec;
        // The error code form does not throw, so a file that is missing for a moment, as during a
        // save, is skipped until the next look.
        auto written = file ? fs::last_write_time(*file, ec) : fs::file_time_type();
        if (!file || ec)
            continue;
        auto [seen, added] = written_.try_emplace(f->source, written);
        // The first sight of a file only records its time. Later any difference counts, even an
        // older time from a restored file.
        if (added || seen->second == written)
            continue;
        // Stored before the reload and whatever its outcome, so a story that fails to parse is
        // reported once for each save, not at each look.
        seen->second = written;
        Reloaded r = ReloadStory(*f, assets, GetServices().GetSettings());
        engine::Log::Write(r.ok ? engine::LogLevel::Info : engine::LogLevel::Warning, r.said);
    }
}
