#pragma once

#include <vector>

#include "engine/backend/InputEvent.h"

namespace engine {

/// Keyboard state and pointer routing: events of a frame go to UI elements, else to colliders.
class Input {
public:
    /// Clears the per-frame state; returns the list that this frame's events are appended to.
    std::vector<InputEvent>& BeginFrame();
    /// Delivers the frame's events.
    void Dispatch();
    /// Queues an event for the next frame (scripted runs and tests).
    void Inject(InputEvent e) { pending_.push_back(std::move(e)); }

private:
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> frame_;
};

}  // namespace engine
