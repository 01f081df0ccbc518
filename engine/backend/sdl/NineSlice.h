#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/Sprite.h"

namespace engine {

/// One piece of a picture drawn into one piece of the screen.
struct Patch {
    SDL_Rect src;
    SDL_FRect dst;
};

/// The nine pieces of a picture whose borders stay unstretched: corners keep their size (borderScale screen
/// pixels per picture pixel), edges stretch along, the middle both ways. Borders shrink to fit a small dst.
void NineSlice(SDL_Rect src, SpriteBorder border, float borderScale, SDL_FRect dst, std::vector<Patch>& out);

}  // namespace engine
