#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/ScriptArgs.h"

class Harness;
struct CommandLine;

namespace engine {
class Assets;
}

// Scripted-run commands of the story.
void Advance(Harness& h, const ScriptArgs& a);
void Choose(Harness& h, const ScriptArgs& a);
/// Taps through the lines until a choice menu or an input dialog shows, or the story goes quiet.
void Read(Harness& h, const ScriptArgs& a);
void PrintVariables(Harness& h, const ScriptArgs& a);
void PrintFlowchart(Harness& h, const ScriptArgs& a);
void PrintHistory(Harness& h, const ScriptArgs& a);
void Wheel(Harness& h, const ScriptArgs& a);
/// Steps the story back N lines, as the wheel or a swipe does one.
void Rollback(Harness& h, const ScriptArgs& a);
/// Where the story stands, how far it can step back, the lines shown, who is on stage and the music.
void PrintState(Harness& h, const ScriptArgs& a);

/// `velbrin flowchart SCENE|FILE`: the blocks and commands of a scene's flowcharts, as an editor lists them.
int RunFlowchart(const CommandLine& cl);
/// Every story file below content/story: its problems as "FILE:LINE:COL: ...". Returns the files checked.
int CheckStories(const std::filesystem::path& content, engine::Assets& assets,
                 std::vector<std::string>& problems);
