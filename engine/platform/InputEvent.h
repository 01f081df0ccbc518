#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// V: the key that players of story games know for self-voicing.
enum class Key { None, Space, Return, Escape, Left, Right, Up, Down, Backspace, Tab, V };

/// One event from the platform, in screen pixels from the lower left corner.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        Text,
        Resize,
        Quit,
        Wheel,
        Background
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;
    /// Which finger; the mouse is 0.
    int pointer = 0;
    Key key = Key::None;
    /// Typed text, UTF-8.
    std::string text;
    int width = 0, height = 0;
    /// Wheel: notches turned, positive away from the player (scrolling up).
    float wheel = 0;
};

}  // namespace engine
