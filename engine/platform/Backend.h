#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class AudioOutput;
class Engine;

/// The platform under the engine: events in, pictures and sound out.
class Backend {
  public:
    virtual ~Backend() = default;

    /// Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    /// Pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Draws the frame from the engine's state.
    virtual void Present(Engine& engine) = 0;
    /// A PNG of the last frame; false with a reason.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
    /// A PNG of the last frame scaled to width pixels across; false with a reason where nothing is drawn.
    virtual bool Thumbnail(int width, std::vector<unsigned char>& png, std::string& error) {
        (void)width;
        png.clear();
        error = "nothing is drawn";
        return false;
    }
    virtual AudioOutput& GetAudioOutput() = 0;
    /// Text input on (an input field is being edited) or off.
    virtual void SetTextInput(bool on) { (void)on; }
    virtual bool OpenURL(const std::string& url) = 0;
    /// True where nothing is shown to a person.
    virtual bool Headless() const = 0;
};

}  // namespace engine
