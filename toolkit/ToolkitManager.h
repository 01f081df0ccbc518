#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace toolkit {

class StorySession;

/// The toolkit's manager object, named "ToolkitManager" and kept alive across scene loads: the music
/// manager and the story session live on it. Flowcharts make it when none exists.
class ToolkitManager : public engine::Behaviour {
  public:
    static constexpr const char* kObjectName = "ToolkitManager";

    ToolkitManager();
    ~ToolkitManager() override;

    /// The manager of the engine these services belong to; null before a flowchart or a scene made one.
    static ToolkitManager* Find(const engine::Services& services);
    /// Finds it, or makes the object with its music manager.
    static ToolkitManager& Instance(const engine::Services& services);

    StorySession& Session() { return *session_; }

    void OnLoad() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<StorySession> session_;
};

}  // namespace toolkit
