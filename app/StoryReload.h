#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Assets;
class Engine;
class Settings;
}  // namespace engine

namespace toolkit {
class Flowchart;
}

struct Reloaded {
    /// False when the file did not read or parse (the story goes on as it was), or the place was lost.
    bool ok = false;
    /// What happened, as one line: "FILE: reloaded at Block #line.id", or the first problem at FILE:LINE:COL.
    std::string said;
};

/// Reads the flowchart's story file again and goes on at the same place: each running block by its name and
/// the identifier of the line it stands at (or the nearest above), the variables with their values. A story
/// that does not parse changes nothing.
Reloaded ReloadStory(toolkit::Flowchart& flowchart, engine::Assets& assets, engine::Settings& settings);

/// Live preview: looks at the story files of the loaded flowcharts twice a second and reloads each one that
/// was saved since, with one log line (a warning when it does not parse).
class StoryWatcher : public engine::Behaviour {
  public:
    static constexpr float kLookEvery = 0.5f;

    /// On a kept object of its own.
    static void AddTo(engine::Engine& engine);

    void OnUpdate() override;

  private:
    float sinceLook_ = 0;
    std::map<std::string, std::filesystem::file_time_type> written_;
};
