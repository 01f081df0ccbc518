#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

/// Where frames are drawn: a window, or a picture in memory where nothing is shown.
class SdlVideo {
  public:
    /// A resizable window of this many pixels, or null with the reason (no display).
    static std::unique_ptr<SdlVideo> OpenWindow(int width, int height, const std::string& title,
                                                std::string& error);
    /// Software rendering into memory; needs no display.
    static std::unique_ptr<SdlVideo> OpenOffscreen(int width, int height, std::string& error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    /// The frame's pixels (ARGB8888) where software rendering draws into memory; null in a window.
    SDL_Surface* Memory() const { return memory_; }
    SDL_Window* Window() const { return window_; }
    /// SDL's name for the renderer ("opengl", "software"), with "(accelerated)" where it draws on a GPU.
    std::string RendererName() const;
    /// Pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Starts a frame, drawn over what the last one left.
    void Begin();
    /// Shows the frame in the window.
    void Show();
    /// Follows the window's new size.
    void Resized();
    void SetVSync(bool on);
    /// The last frame as RGBA rows from the top; the caller frees it. Null with SDL's reason.
    SDL_Surface* Read();

  private:
    SdlVideo() = default;
    bool MakeFrameTexture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The window's frames are kept in a texture so that the last one can be read after it was shown.
    SDL_Texture* frame_ = nullptr;
    SDL_Surface* memory_ = nullptr;
    int width_ = 0, height_ = 0;
    int vsync_ = -1;
};

}  // namespace engine
