/*
 * Picks the engine backend for a run: a NullBackend, or an offscreen, soundless window backend
 * sized by --window.
 */
#include "app/Backends.h"

#include <cstdio>

#include "engine/backend/null/NullBackend.h"
#include "engine/platform/WindowOptions.h"
#include "engine/runtime/BackendModule.h"

bool ParseWindowSize(const std::optional<std::string>& text, int& width, int& height) {
    // The default is stored first, so width and height are set on every return: unset text and
    // refused text both leave 720 x 1280.
    width = 720;
    height = 1280;
    if (!text)
        return true;
    char x = 0;
    int w = 0, h = 0;
    // Each side must lie in 64..8192: "63x1280" is refused, "64x8192" accepted.
    if (std::sscanf(text->c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
        w > 8192 || h > 8192)
        return false;
    width = w;
    height = h;
    return true;
}

std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl, bool drawing, std::string& error) {
    if (!drawing)
        return std::make_unique<engine::NullBackend>();
    engine::WindowOptions options;
    if (!ParseWindowSize(cl.window, options.width, options.height)) {
        error = "--window needs WxH, for example 720x1280";
        return nullptr;
    }
    options.offscreen = true;
    options.sound = false;
    auto backend = engine::LoadWindowBackend(options, error);
    if (!backend)
        error = "cannot draw: " + error;
    return backend;
}
