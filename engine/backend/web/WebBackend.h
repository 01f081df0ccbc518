#pragma once

#include "engine/backend/sdl/SdlBackend.h"

namespace engine {

/// The SDL backend in a browser page: SDL draws into the page's canvas and reads its touches, mouse and
/// keys; text comes from an input element of the page over the canvas, the only thing that makes a phone show
/// its keyboard.
class WebBackend : public SdlBackend {
  public:
    explicit WebBackend(const WindowOptions& options);
    void SetTextInput(bool on) override;

    /// Text the page's input element took, as SDL's text events: each at most one of SDL's short buffers.
    static void PushText(const char* utf8);
};

}  // namespace engine

extern "C" engine::Backend* velbrin_make_web_backend(const engine::WindowOptions* options);
