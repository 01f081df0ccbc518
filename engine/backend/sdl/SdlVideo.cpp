/*
 * Owns the SDL window, renderer and frame storage behind either kind of output. In a window,
 * Begin() points the renderer at a frame texture and Show() copies that texture to the window, so
 * the picture outlives its presentation. Offscreen, the software renderer draws straight into a
 * surface; there is no frame texture, and Begin() and Show() do nothing. Read() hides the
 * difference by returning a new RGBA surface in both cases.
 */
#include "engine/backend/sdl/SdlVideo.h"

#include <algorithm>

namespace engine {

std::unique_ptr<SdlVideo> SdlVideo::OpenWindow(int width, int height, const std::string& title,
                                               std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a display SDL falls back to drivers whose windows nobody sees.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "SDL found only its " + driver + " driver";
        return nullptr;
    }
    // The window keeps the phone's shape at a size that sits on the desktop with room around it.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smaller ratio wins and 1 caps it, so the window is never enlarged. Asking for 500 by
        // 1000 on a usable area of 2000 by 1000 gives ratios 3.2 and 0.8, so the window becomes
        // 400 by 800.
        float fit = std::min({1.0f, static_cast<float>(usable.w) * 0.8f / static_cast<float>(width),
                              static_cast<float>(usable.h) * 0.8f / static_cast<float>(height)});
        width = static_cast<int>(static_cast<float>(width) * fit);
        height = static_cast<int>(static_cast<float>(height) * fit);
    }
    std::unique_ptr<SdlVideo> video(new SdlVideo);
    video->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Rendering to textures is required, because each frame is drawn into one.
    if (video->window_)
        video->renderer_ = SDL_CreateRenderer(video->window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!video->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    // Asks for pixels, which on a high-DPI display can be more than the window size passed above.
    SDL_GetRendererOutputSize(video->renderer_, &video->width_, &video->height_);
    if (!video->MakeFrameTexture()) {
        error = SDL_GetError();
        return nullptr;
    }
    return video;
}

std::unique_ptr<SdlVideo> SdlVideo::OpenOffscreen(int width, int height, std::string& error) {
    std::unique_ptr<SdlVideo> video(new SdlVideo);
    video->memory_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (video->memory_)
        video->renderer_ = SDL_CreateSoftwareRenderer(video->memory_);
    // Also catches a failed surface, since no renderer is made without one. The reason is copied
    // before video is destroyed on return.
    if (!video->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    video->width_ = width;
    video->height_ = height;
    return video;
}

// Order matters: destroying a renderer frees its textures too, so the frame texture goes before
// it. The surface and the window are what the renderer draws to, so they go after it.
SdlVideo::~SdlVideo() {
    if (frame_)
        SDL_DestroyTexture(frame_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (memory_)
        SDL_FreeSurface(memory_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::string SdlVideo::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return std::string(info.name) + ((info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : "");
}

// Uses the current width_ and height_, which must be set first. The new texture has no defined
// content, so the whole frame has to be drawn again.
bool SdlVideo::MakeFrameTexture() {
    if (frame_)
        SDL_DestroyTexture(frame_);
    frame_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    return frame_ != nullptr;
}

void SdlVideo::Begin() {
    if (frame_)
        SDL_SetRenderTarget(renderer_, frame_);
}

void SdlVideo::Show() {
    if (!frame_)
        return;
    // Back to the window itself as the target; otherwise the frame would be copied onto itself and
    // not be shown.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlVideo::Resized() {
    if (!window_)
        return;
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    MakeFrameTexture();
}

void SdlVideo::SetVSync(bool on) {
    // vsync_ starts at -1, which equals neither 0 nor 1, so the first call always reaches the
    // renderer. Later calls do so only on a change, which lets Present() call this every frame.
    if (!window_ || vsync_ == int(on))
        return;
    vsync_ = on;
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

// Call it between frames: in a window it leaves the window as the render target, so drawing that
// follows without a Begin() would miss the frame texture.
SDL_Surface* SdlVideo::Read() {
    if (memory_)
        return SDL_ConvertSurfaceFormat(memory_, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    // Reads the kept texture, because the window's own back buffer is undefined once it was
    // presented.
    SDL_SetRenderTarget(renderer_, frame_);
    int failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (failed) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace engine
