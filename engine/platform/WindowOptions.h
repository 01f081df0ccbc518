#pragma once

#include <string>

namespace engine {

/// What a drawing backend opens.
struct WindowOptions {
    /// Pixels; the window can be resized afterwards.
    int width = 720, height = 1280;
    /// Draws into memory instead of a window, also where a display is there.
    bool offscreen = false;
    std::string title = "Velbrin Story";
    /// False: sound plays on a silent output that keeps time all the same.
    bool sound = true;
};

}  // namespace engine
