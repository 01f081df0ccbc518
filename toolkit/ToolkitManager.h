#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace toolkit {

/// The toolkit's manager object, named "ToolkitManager" and kept alive across scene loads: the music
/// manager lives on it. Flowcharts make it when none exists.
class ToolkitManager : public engine::Behaviour {
  public:
    static constexpr const char* kObjectName = "ToolkitManager";

    /// The manager of the run; null before a flowchart or a scene made one.
    static ToolkitManager* Find();
    /// Finds it, or makes the object with its music manager.
    static ToolkitManager& Instance(const engine::Services& services);

    void OnLoad() override;
    void OnDestroy() override;

  private:
    void OnLine(const std::string& name, const std::string& text);
    void OnChoice(const std::string& text);
    bool listening_ = false;
};

}  // namespace toolkit
