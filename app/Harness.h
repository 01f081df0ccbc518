#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptArgs.h"

namespace engine {
class Engine;
class SceneObject;
class Component;
}  // namespace engine

/// The scripted-run harness: plays the real game headless, one command per line, and prints what happens.
/// The commands themselves are the rows of HarnessCommands(); this class gives them the run's engine.
class StoryTranscript;

class Harness {
  public:
    /// The most frames one command may run.
    static constexpr int64_t kMaxFrames = 1'000'000;
    /// The local date and time of a scripted run unless --date or `device date` sets another.
    static constexpr const char* kScriptDate = "2026-03-14 10:00";

    Harness(const CommandLine& cl, std::istream& script, std::ostream& out);
    ~Harness();
    /// 0 at the end of the script or on quit; 2 on a script error.
    int Run();

    engine::Engine& GetEngine() { return *engine_; }
    const CommandLine& Options() const { return cl_; }
    /// One line of the transcript.
    void Line(const std::string& text);
    void Frames(int64_t n);
    /// The active object of that name; a ScriptError when there is none.
    engine::SceneObject& Object(const std::string& name);
    /// The first active and enabled component of the type, on the object or (no name) anywhere.
    engine::Component* FirstComponent(const std::string& type, const std::string& objectName);
    void Click(const std::string& name);
    void Drag(engine::SceneObject& object, float dx, float dy, int64_t steps);
    void Quit() { quit_ = true; }

  private:
    CommandLine cl_;
    std::istream& script_;
    std::ostream& out_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<StoryTranscript> story_;
    int logSink_ = 0;
    bool quit_ = false;
};
