#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class SceneObject;
class Text;
}  // namespace engine

/// Every warning that play logs, shown over the top of the screen for a few seconds: a writer playing in a
/// window sees what went wrong where it went wrong. For development builds.
class WarningLine : public engine::Behaviour {
  public:
    /// Seconds of real time a warning stays.
    static constexpr float kShownFor = 6;
    /// Warnings shown at once; older ones make room.
    static constexpr size_t kShownAtMost = 3;

    /// A kept object with its own canvas above everything, holding the line.
    static WarningLine& AddTo(engine::Engine& engine);

    engine::Ref<engine::Text> text;
    engine::Ref<engine::SceneObject> strip;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    struct Shown {
        std::string line;
        float left;
    };
    std::mutex mutex_;
    /// Written on any thread, taken on the main thread.
    std::vector<std::string> arrived_;
    std::deque<Shown> shown_;
    int sink_ = 0;
};
