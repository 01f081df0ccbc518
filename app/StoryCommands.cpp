/*
 * Drives and inspects a running story for harness scripts, and loads story files without playing
 * them for two command-line reports. The script commands look up the flowcharts and dialogs afresh
 * in the harness's engine, then act on them or print what they hold through the harness; Advance,
 * Choose and Rollback throw a ScriptError when the story is in no state to follow. CheckStories
 * and RunFlowchart instead load story text into flowcharts of their own, and report the problems
 * found by file. No state is kept here between calls.
 */
#include "app/StoryCommands.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Harness.h"
#include "app/ShownPath.h"
#include "app/StoryFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/InputEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "game/story/InputDialog.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/MenuDialog.h"
#include "toolkit/MusicManager.h"
#include "toolkit/SayDialog.h"
#include "toolkit/Stage.h"
#include "toolkit/StorySession.h"

namespace fs = std::filesystem;

namespace {

std::vector<toolkit::Flowchart*> Flowcharts(Harness& h) {
    return h.GetEngine().GetScenes().FindObjectsOfType<toolkit::Flowchart>(true);
}

// Two upper-case digits a channel, alpha last: r 255, g 128, b 0, a 255 gives "#FF8000FF".
std::string Hex(toolkit::Color32 c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

void List(const toolkit::Flowchart& f, std::ostream& out) {
    out << "flowchart " << f.localizationId << " " << f.StoryFile() << "\n";
    for (auto& block : f.Blocks()) {
        out << "== " << block->BlockName() << "\n";
        for (auto& c : block->CommandList()) {
            char item[16];
            std::snprintf(item, sizeof item, "%4d  ", c->ItemId());
            // Two spaces for each level of indent, counted within the 30 columns that the name is
            // padded to, so the colours line up; a longer name is not cut and pushes its colour to
            // the right.
            std::string name = std::string(2 * static_cast<size_t>(c->IndentLevel()), ' ') +
                               c->Info().category + "/" + c->Info().name;
            if (name.size() < 30)
                name.resize(30, ' ');
            std::string summary = c->GetSummary();
            out << item << name << "  " << Hex(c->GetButtonColor()) << (summary.empty() ? "" : "  " + summary)
                << "\n";
        }
    }
}

}  // namespace

void Advance(Harness& h, const ScriptArgs&) {
    toolkit::SayDialog* dialog = toolkit::SayDialog::GetSayDialog(h.GetEngine().GetServices());
    // Tapping with no line on screen means that the script and the story have drifted apart, so
    // the run stops here and not at some later, less telling command.
    if (!dialog || !(dialog->IsWriting() || dialog->IsWaitingForInput()))
        throw ScriptError{"no line is being written or waiting"};
    dialog->Advance();
    // Gives the engine one frame to act on the tap before the script's next command looks at the
    // story.
    h.Frames(1);
}

void Read(Harness& h, const ScriptArgs& a) {
    // A story that shows nothing for this long has ended or waits for the player elsewhere.
    constexpr int kQuietFrames = 600;
    // Without an argument the count equals the frame limit. As at most one line is counted a
    // frame, the frames, the quiet spell or a dialog end the loop first.
    int64_t lines =
        a.Count() > 0 ? a.Whole(0, "the number of lines", 1, Harness::kMaxFrames) : Harness::kMaxFrames;
    int quiet = 0;
    for (int64_t frame = 0; frame < Harness::kMaxFrames && lines > 0 && quiet < kQuietFrames; ++frame) {
        toolkit::MenuDialog* menu = toolkit::MenuDialog::GetMenuDialog(h.GetEngine().GetServices());
        InputDialog* input = InputDialog::activeInputDialog.Get();
        // Tested before the tap, so that a choice or an input is left open for the script's own
        // answer even when lines remain to be read.
        if ((menu && menu->IsShowing()) || (input && input->Owner().ActiveInHierarchy()))
            return;
        toolkit::SayDialog* dialog = toolkit::SayDialog::GetSayDialog(h.GetEngine().GetServices());
        if (dialog && (dialog->IsWriting() || dialog->IsWaitingForInput())) {
            // A line counts when it is tapped while waiting. A tap on one still being written is
            // not counted, so such a line may take two taps and still be one line of "read 3".
            if (dialog->IsWaitingForInput())
                --lines;
            dialog->Advance();
            // Quiet frames must come in a row: 599 of them and then a line start the count again
            // from zero.
            quiet = 0;
        } else {
            ++quiet;
        }
        h.Frames(1);
    }
}

void Choose(Harness& h, const ScriptArgs& a) {
    toolkit::MenuDialog* menu = toolkit::MenuDialog::GetMenuDialog(h.GetEngine().GetServices());
    if (!menu || !menu->IsShowing())
        throw ScriptError{"no choice menu is shown"};
    // Scripts count choices from 1 and the menu from 0, so "2" picks option 1. The upper limit is
    // the number of options shown now, so a choice beyond it is refused before it reaches the
    // menu.
    auto n = a.Whole(0, "the choice", 1, static_cast<int64_t>(menu->OptionCount()));
    menu->Choose(static_cast<size_t>(n - 1));
    h.Frames(1);
}

void PrintVariables(Harness& h, const ScriptArgs& a) {
    for (toolkit::Flowchart* f : Flowcharts(h)) {
        // The filter matches either the flowchart's localization id or the name of the object that
        // owns it; without an argument the variables of each flowchart are printed.
        if (a.Count() > 0 && f->localizationId != a.Word(0) && f->Owner().name != a.Word(0))
            continue;
        std::vector<const toolkit::Variable*> vars;
        for (auto& v : f->Variables())
            vars.push_back(v.get());
        // Sorted by name, so that moving a declaration in the story file does not change a
        // transcript.
        std::sort(vars.begin(), vars.end(), [](auto* x, auto* y) { return x->Name() < y->Name(); });
        for (const toolkit::Variable* v : vars)
            h.Line("variable " + v->Name() + " " + toolkit::KindName(v->Kind()) + " " + v->StringValue());
    }
}

void PrintFlowchart(Harness& h, const ScriptArgs&) {
    for (toolkit::Flowchart* f : Flowcharts(h)) {
        // Several blocks can be active at once, each printing its own line; "idle" stands for a
        // flowchart with none.
        bool any = false;
        for (auto& b : f->Blocks()) {
            toolkit::Command* c = b->ActiveCommand();
            if (!c)
                continue;
            any = true;
            h.Line("flowchart " + f->localizationId + " block " + b->BlockName() + " item " +
                   std::to_string(c->ItemId()) + " " + c->Info().name);
        }
        if (!any)
            h.Line("flowchart " + f->localizationId + " idle");
    }
}

void PrintHistory(Harness& h, const ScriptArgs&) {
    // A choice prints as "history choice: TEXT", a spoken line as "history NAME: TEXT", and a line
    // without a speaker as its text alone.
    for (const auto& e : toolkit::StorySession::Of(h.GetEngine().GetServices()).History().Entries())
        h.Line(std::string("history ") +
               (e.choice         ? "choice: "
                : e.name.empty() ? ""
                                 : e.name + ": ") +
               e.text);
}

void Rollback(Harness& h, const ScriptArgs& a) {
    auto lines = a.Whole(0, "the lines", 1, static_cast<int64_t>(toolkit::StoryRollback::kMaxSteps));
    // StepBack reports whether the story could go back that far. A refusal stops the script, since
    // the commands after it would run at the wrong place in the story.
    if (!toolkit::Flowchart::StepBack(h.GetEngine().GetServices(), static_cast<size_t>(lines)))
        throw ScriptError{"the story cannot step back " + std::to_string(lines) + " lines"};
    h.Frames(1);
}

void PrintState(Harness& h, const ScriptArgs&) {
    for (toolkit::Flowchart* f : Flowcharts(h)) {
        std::string name = "state " + f->localizationId + " ";
        for (auto& b : f->Blocks())
            if (toolkit::Command* c = b->ActiveCommand()) {
                std::string id(c->LineId());
                h.Line(name + "at " + b->BlockName() + " item " + std::to_string(c->ItemId()) + " " +
                       c->Info().name + (id.empty() ? "" : " #" + id));
            }
        // The number of steps the story can still go back from here.
        h.Line(name + "rollback " + std::to_string(f->Rollback().Depth()));
        // Commands with a saved state of zero are left out, as are those with no string id to
        // print. Sorting the pairs by id keeps the output independent of the order of the blocks.
        std::vector<std::pair<std::string, int>> counts;
        for (auto& b : f->Blocks())
            for (auto& c : b->CommandList())
                if (int n = c->GetSavedState(false))
                    if (auto* l = dynamic_cast<const toolkit::Localizable*>(c.get()))
                        counts.emplace_back(l->GetStringId(), n);
        std::sort(counts.begin(), counts.end());
        for (auto& [id, n] : counts) {
            std::string line = name + "count ";
            line += id;
            line += ' ';
            line += std::to_string(n);
            h.Line(line);
        }
    }
    const engine::Services& services = h.GetEngine().GetServices();
    if (toolkit::Stage* stage = toolkit::Stage::Find(services)) {
        std::vector<toolkit::Stage::Shot> shots;
        // Capture fills in the characters that the stage knows, hidden ones included; the shown
        // flag picks those to print.
        stage->Capture(shots);
        for (auto& shot : shots)
            if (shot.shown)
                h.Line("state stage " + shot.character->id);
    }
    // Both sources print a line, in this order. "none" covers a missing source, one that is not
    // playing and one without a clip, so a script can tell silence from a missing report.
    if (toolkit::MusicManager* music = toolkit::MusicManager::Get(services))
        for (auto [what, source] :
             {std::pair{"music", music->MusicSource()}, {"ambience", music->AmbienceSource()}})
            h.Line(std::string("state ") + what + " " +
                   (source && source->IsPlaying() && source->clip ? source->clip->path : "none"));
}

void Wheel(Harness& h, const ScriptArgs& a) {
    auto notches = a.Whole(0, "the notches", -20, 20);
    // The event is only queued and no frame is run, unlike in Choose or Rollback: the script must
    // run frames itself before it looks for the effect.
    h.GetEngine().GetInput().Inject(
        {.kind = engine::InputEvent::Kind::Wheel, .wheel = static_cast<float>(notches)});
}

namespace {

// The files below folder with that extension, sorted.
std::vector<fs::path> FilesBelow(const fs::path& folder, const char* extension) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list, while the iterator would throw on it.
    if (fs::exists(folder))
        for (auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(entry.path());
    // Directory order is not specified, so sorting is what makes reports the same from one machine
    // to the next.
    std::sort(files.begin(), files.end());
    return files;
}

// A scene's flowchart plays only a story file of the content folder.
void CheckSceneSources(const fs::path& content, std::vector<std::string>& problems) {
    for (const fs::path& scene : FilesBelow(content / "scenes", ".json")) {
        std::string shown = fs::relative(scene, content).generic_string(), error;
        nlohmann::json data;
        // A scene that does not read is the scene check's to report.
        if (!engine::SceneBuilder::ReadJson(scene, shown, data, error))
            continue;
        std::vector<std::string> sources;
        CollectSources(data, sources);
        for (const std::string& source : sources) {
            // Two different faults end up below: no path at all means that the source points
            // outside the content folder, and a path without a regular file means that the story
            // is missing or misnamed.
            auto file = engine::PathInside(content, source);
            if (file && fs::is_regular_file(*file))
                continue;
            std::string problem = shown + ": Flowchart source \"";
            problem += source;
            problem += file ? "\" is not a file" : "\" leaves the content folder";
            problems.push_back(problem);
        }
    }
}

}  // namespace

int CheckStories(const fs::path& content, engine::Assets& assets, std::vector<std::string>& problems) {
    std::vector<fs::path> files = FilesBelow(content / "story", ".story");
    for (const fs::path& file : files) {
        // Relative to the content folder with forward slashes, the form in which scenes name their
        // sources too.
        std::string relative = fs::relative(file, content).generic_string();
        toolkit::Flowchart f;
        f.source = relative;
        for (const toolkit::StoryError& e : f.LoadStory(ReadFile(file).value_or(""), &assets))
            problems.push_back(toolkit::FormatError(relative, e));
    }
    CheckSceneSources(content, problems);
    // Counts the files found, those with problems included; the caller judges success by the
    // problems list.
    return static_cast<int>(files.size());
}

int RunFlowchart(const CommandLine& cl) {
    engine::EngineOptions options = cl.options;
    // Settings held in memory keep the listing away from the player's stored ones.
    options.settingsPath = ":memory:";
    engine::Engine engine(options, std::make_unique<engine::NullBackend>());
    const fs::path content = options.content;
    const std::string& what = cl.arguments[0];
    std::vector<std::string> sources;
    if (what.ends_with(".story")) {
        // A file is named from the current folder, as the shell completes it.
        sources.push_back(fs::proximate(fs::absolute(what), fs::absolute(content)).generic_string());
    } else {
        auto text = ReadFile(content / "scenes" / (what + ".json"));
        if (!text) {
            std::cerr << "velbrin: no scene " << what << "\n";
            // Exit status 2 means that the scene named does not exist; 1 means that something was
            // found but has no flowchart, cannot be read or has problems.
            return 2;
        }
        CollectSources(nlohmann::json::parse(*text, nullptr, false), sources);
        if (sources.empty()) {
            std::cerr << "velbrin: scene " << what << " has no flowchart\n";
            return 1;
        }
    }
    int status = 0;
    for (const std::string& source : sources) {
        toolkit::Flowchart f;
        f.source = source;
        auto file = engine::PathInside(content, source);
        auto text = file ? ReadFile(*file) : std::nullopt;
        if (!text) {
            std::cerr << "velbrin: cannot read " << ShownPath(content / source)
                      << (file ? "" : ": the path leaves the content folder") << "\n";
            status = 1;
            // One unreadable source does not end the run: the scene's other flowcharts are still
            // listed, and the status remembers the failure.
            continue;
        }
        auto problems = f.LoadStory(*text, &engine.GetAssets());
        for (auto& e : problems)
            std::cerr << toolkit::FormatError(ShownPath(content / source), e) << "\n";
        // A clean story keeps the status of those before it, so a problem in the first of three is
        // still reported at the end.
        status = problems.empty() ? status : 1;
        // Listed even after problems, to show what the loader made of the file. The listing goes
        // to standard output and the problems to standard error, so the two can be separated.
        List(f, std::cout);
    }
    return status;
}
