#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace engine {
class Engine;
class SceneObject;
class Component;
}  // namespace engine

/// The scripted-run harness: plays the real game headless, one command per line, and prints what happens.
class Harness {
  public:
    /// The local date and time of a scripted run unless --date or `device date` sets another.
    static constexpr const char* kScriptDate = "2026-03-14 10:00";

    Harness(const CommandLine& cl, std::istream& script, std::ostream& out);
    ~Harness();
    /// 0 at the end of the script or on quit; 2 on a script error.
    int Run();

  private:
    struct ScriptError {
        std::string why;
    };

    void Execute(const std::string& command, const std::string& rest);
    void Frames(long n);
    engine::SceneObject& Object(const std::string& name);
    engine::Component* FirstComponent(const std::string& type, const std::string& objectName);
    void Click(const std::string& name);
    void Drag(engine::SceneObject& object, float dx, float dy, long steps);
    void PrintField(const std::string& spec, const std::string& objectName);
    void Call(const std::string& spec, const std::string& argument);
    void Print(const std::string& what, const std::string& rest);
    void Line(const std::string& text);

    CommandLine cl_;
    std::istream& script_;
    std::ostream& out_;
    std::filesystem::path tempDir_;
    std::unique_ptr<engine::Engine> engine_;
    int logSink_ = 0;
    bool quit_ = false;
};
