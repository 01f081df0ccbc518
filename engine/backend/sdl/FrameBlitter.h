#pragma once

#include <SDL.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Math.h"

namespace engine {

/// Draws unscaled pictures and clears straight into a frame that SDL's software renderer keeps in memory,
/// where that is much cheaper than through the renderer, and to the same pixels: SDL copies and fills with
/// non-temporal stores, which for rows a few hundred bytes long cost several times a plain copy, and it
/// blends every pixel of a picture that is not opaque, where its runs copy the solid pixels, skip the clear
/// ones and blend only the rest.
class FrameBlitter {
  public:
    /// frame: the renderer's target, ARGB8888 as the cache keeps pictures.
    FrameBlitter(SDL_Renderer* renderer, SDL_Surface* frame);

    /// Clears the whole frame, or only area.
    void Clear(Color color, const SDL_Rect* area = nullptr);
    /// Draws the part src of the picture with its upper left at the frame pixel at, multiplied by the tint,
    /// or returns false for the renderer to draw it: a part reaching past the picture, a picture without kept
    /// pixels, or an opaque one tinted but not faded. With clip, only the frame pixels inside it are drawn.
    bool Copy(const TextureCache::Entry& entry, const SDL_Rect& src, SDL_Point at, Color tint,
              const SDL_Rect* clip = nullptr);

  private:
    SDL_Renderer* renderer_;
    SDL_Surface* frame_;
};

}  // namespace engine
