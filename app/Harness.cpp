/*
 * Plays a script against a real engine and writes a transcript of what happens. Run prepares the
 * options, log sink, backend, engine and story transcript in that order, then reads the script
 * line by line and hands each command this harness. Commands act through the helpers here, which
 * find objects, inject input and advance frames. A helper that cannot do its work throws
 * ScriptError, which Run turns into an error line and exit code 2.
 */
#include "app/Harness.h"

#include <dirent.h>
#include <signal.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/AdsFill.h"
#include "app/Backends.h"
#include "app/GameServices.h"
#include "app/ScriptReader.h"
#include "app/StoryTranscript.h"
#include "app/UiAccess.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

Harness::Harness(const CommandLine& cl, std::istream& script, std::ostream& out)
    : cl_(cl), script_(script), out_(out) {}

Harness::~Harness() {
    // The story transcript goes first, while the engine still exists. The log sink goes last, so
    // that lines logged during the engine's shutdown still reach the transcript, and it must go
    // because it holds this harness. Zero means that no sink was added.
    story_.reset();
    engine_.reset();
    if (logSink_)
        engine::Log::RemoveSink(logSink_);
}

void Harness::Line(const std::string& text) {
    // Flushed line by line, so the output is complete up to the last line even if the process
    // dies.
    out_ << text << '\n' << std::flush;
}

namespace {

constexpr std::string_view kRunFolderPrefix = "velbrin-run-";

// Runs once kept their settings in a folder of their own, which a run that crashed or was killed could not
// remove; a later run does, once that process is gone. The temporary folder may hold thousands of entries:
// only the names are read, and only a match becomes a path.
void RemoveFoldersOfDeadRuns(const std::filesystem::path& temp) {
    DIR* dir = ::opendir(temp.c_str());
    if (!dir)
        return;
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (!name.starts_with(kRunFolderPrefix))
            continue;
        std::string_view digits = name.substr(kRunFolderPrefix.size());
        pid_t pid = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The whole rest of the name must be a positive number: "velbrin-run-4211" gives 4211,
        // while "velbrin-run-42x" is left alone. Zero and negative values would make kill address
        // process groups.
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || pid <= 0)
            continue;
        // Signal 0 sends nothing and only tests for the process. Just ESRCH proves it gone; EPERM
        // means it runs under another user, so its folder stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            dead.emplace_back(name);
    }
    ::closedir(dir);
    // Deleting waits until the listing is closed, so the folder does not change while it is being
    // read.
    for (const std::string& name : dead) {
        std::error_code ignored;
        std::filesystem::remove_all(temp / name, ignored);
    }
}

}  // namespace

int Harness::Run() {
    engine::EngineOptions options = cl_.options;
    if (options.settingsPath.empty()) {
        // Nothing of a run without --settings outlives it: its settings (and the services' stores beside
        // them) stay in memory.
        std::error_code ec;
        // If there is no temporary folder the path is empty, opendir fails and nothing is removed.
        RemoveFoldersOfDeadRuns(std::filesystem::temp_directory_path(ec));
        options.settingsPath = ":memory:";
    }
    // A fixed step, so game time follows the number of frames and not the speed of the machine.
    options.frameDuration = 1.0f / 60.0f;
    // A script plays the same on any day: the clock stands still unless the script or --date sets it.
    if (!options.date)
        options.date = kScriptDate;
    // Added before the backend and the engine are made, so that what they log while starting is in
    // the transcript.
    logSink_ = engine::Log::AddSink([this](const std::string& line) { Line("log: " + line); });
    std::string backendError;
    auto backend = MakeBackend(cl_, !cl_.screenshots.empty(), backendError);
    if (!backend) {
        Line("error: " + backendError);
        return 2;
    }
    engine_ = std::make_unique<engine::Engine>(options, std::move(backend));
    story_ = std::make_unique<StoryTranscript>(*this);
    if (cl_.adsFill)
        SetAdsFill(*cl_.adsFill);
    if (cl_.signIn)
        SetSignIn(*cl_.signIn);
    engine_->GetScenes().sceneLoaded.Add(engine::Event<engine::Scene&>::Handler::Closure(
        [this](engine::Scene& s) { Line("scene-loaded: " + s.Name()); }));

    std::string text;
    // Every line read is counted, including those that yield no command, so the number in an error
    // matches the script file. After Quit no further line is read.
    for (int lineNo = 1; !quit_ && std::getline(script_, text); ++lineNo) {
        try {
            if (auto line = ReadScriptLine(text))
                line->command->run(*this, line->args);
        } catch (const ScriptError& e) {
            Line("error: line " + std::to_string(lineNo) + ": " + e.why);
            return 2;
        }
    }
    return 0;
}

void Harness::Frames(int64_t n) {
    // Stops early once the engine has been asked to quit, so fewer than n frames may run.
    for (int64_t i = 0; i < n && !engine_->QuitRequested(); ++i)
        engine_->Frame();
}

engine::SceneObject& Harness::Object(const std::string& name) {
    if (name.empty())
        throw ScriptError{"an object name is needed"};
    engine::SceneObject* o = engine_->GetScenes().Find(name);
    if (!o)
        throw ScriptError{"no active object named " + name};
    return *o;
}

engine::Component* Harness::FirstComponent(const std::string& typeName, const std::string& objectName) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    if (!type || type->kind != engine::TypeKind::Component)
        throw ScriptError{"unknown component type " + typeName};
    engine::Component* found = nullptr;
    auto consider = [&](const engine::SceneObject& o) {
        // Keeps the first match even when the visit goes on to more objects.
        if (found || !o.ActiveInHierarchy())
            return;
        for (auto& c : o.Components()) {
            // Only a Behaviour can be disabled; any other component of the type counts as enabled.
            auto* b = dynamic_cast<engine::Behaviour*>(c.get());
            if (type->isInstance(c.get()) && (!b || b->enabled)) {
                found = c.get();
                return;
            }
        }
    };
    if (objectName.empty())
        engine_->GetScenes().VisitObjects(consider, false);
    else
        consider(Object(objectName));
    if (!found)
        throw ScriptError{"no active " + typeName + (objectName.empty() ? "" : " on " + objectName)};
    return found;
}

void Harness::Click(const std::string& name) {
    engine::SceneObject& o = Object(name);
    auto p = ScreenPointOf(*engine_, o);
    if (!p)
        throw ScriptError{name + " has no place on screen"};
    engine::Input& input = engine_->GetInput();
    // Press and release are both queued before the single frame, so the click is over when this
    // returns.
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = *p});
    input.Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = *p});
    Frames(1);
}

void Harness::Drag(engine::SceneObject& o, float dx, float dy, int64_t steps) {
    auto start = ScreenPointOf(*engine_, o);
    if (!start)
        throw ScriptError{o.name + " has no place on screen"};
    engine::Input& input = engine_->GetInput();
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = *start});
    Frames(1);
    for (int64_t i = 1; i <= steps; ++i) {
        // Each position is worked out from the start, not from the previous one, so rounding does
        // not add up: with dx 100 and 4 steps the offsets are 25, 50, 75 and 100. Press and
        // release take a frame each, so the drag lasts steps + 2 frames unless the engine quits.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        input.Inject({.kind = engine::InputEvent::Kind::PointerMove,
                      .position = {start->x + dx * t, start->y + dy * t}});
        Frames(1);
    }
    input.Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = {start->x + dx, start->y + dy}});
    Frames(1);
}
