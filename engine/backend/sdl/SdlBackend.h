#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/WindowOptions.h"

namespace engine {

/// A frame read back from the screen: RGBA bytes, rows from the top.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    /// The pixel at an engine screen position (pixels from the lower left).
    Color At(int x, int y) const;
};

enum class PointerAction { Down, Move, Up };

/// The game on screen through SDL2: a window, or SDL's software renderer drawing into memory where there is
/// no display; sound through SDL2_mixer; mouse, touch, keys and typed text as the engine's input events.
class SdlBackend : public Backend {
  public:
    explicit SdlBackend(const WindowOptions& options);
    ~SdlBackend() override;

    void Poll(std::vector<InputEvent>& out) override;
    Vec2 ScreenSize() const override;
    void Present(Engine& engine) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;
    bool Thumbnail(int width, std::vector<unsigned char>& png, std::string& error) override;
    AudioOutput& GetAudioOutput() override;
    void SetTextInput(bool on) override;
    bool OpenURL(const std::string& url) override;
    /// True when frames are drawn into memory: there was no display, or offscreen was asked for.
    bool Headless() const override;

    /// The last presented frame.
    FramePixels ReadFrame();
    /// The floor of the last presented frame: seconds that clearing it (where it was cleared) and a plain
    /// copy of each of its pictures' pixels take on this machine, the mean of repeats; with the pixels drawn.
    struct Floor {
        double seconds = 0;
        long long pixels = 0;
    };
    Floor MeasureFloor(int repeats);
    /// Pixels of the rectangle that the last presented frame drew again: what changed since the one before.
    long long PixelsRedrawn() const;
    /// Queues a mouse button or motion as the platform delivers it: window pixels from the upper left.
    void PushMouse(PointerAction action, int x, int y);
    /// Queues a touch as the platform delivers it: position 0..1 across the window from the upper left.
    void PushFinger(PointerAction action, int64_t finger, float x, float y);

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The backend for `velbrin play` and screenshots; it falls back to drawing offscreen (logged) without a
/// display.
std::unique_ptr<SdlBackend> MakeSdlBackend(const WindowOptions& options);

}  // namespace engine

/// The entry point that engine::LoadWindowBackend looks up when it loads this library at run time.
extern "C" engine::Backend* velbrin_make_window_backend(const engine::WindowOptions* options);
