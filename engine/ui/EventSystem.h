#pragma once

namespace engine {

/// The UI's selection model and layout.
class EventSystem {
public:
    /// Places every canvas's rectangles for the current screen size.
    void Layout();
};

}  // namespace engine
