#pragma once

#include <vector>

#include <SDL.h>

#include "engine/platform/InputEvent.h"

namespace engine {

/// Turns SDL's events into the engine's: the mouse and the first finger down as the one pointer (a second
/// finger is ignored while the first is down), positions in drawing pixels from the lower left.
class EventTranslator {
  public:
    /// screen: the drawing size in pixels; window: the window's size in its own units (the same without
    /// HiDPI).
    void Translate(const SDL_Event& e, Vec2 screen, Vec2 window, std::vector<InputEvent>& out);

  private:
    enum class Owner { None, Mouse, Finger };
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine
