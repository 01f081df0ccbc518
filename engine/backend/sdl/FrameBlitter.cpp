#include "engine/backend/sdl/FrameBlitter.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Assert.h"

namespace engine {
namespace {

// Blends as SDL's blitter does on x86, each channel of both sides scaled and truncated apart, so that a
// picture looks the same whichever draws it.
Uint32 Blend(Uint32 s, Uint32 d) {
    Uint32 a = s >> 24, rest = 255 - a;
    Uint32 out = (((a * 255) >> 8) + (((d >> 24) * rest) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * rest >> 8)) << shift;
    return out;
}

// Blends as SDL's blitter does a picture whose colour or alpha is modulated: the picture's channels
// multiplied by the tint's, then by their alpha, over the rest of the frame's pixel.
Uint32 BlendTinted(Uint32 s, Uint32 d, const Uint32 tint[4]) {
    Uint32 a = (s >> 24) * tint[3] / 255, rest = 255 - a;
    Uint32 out = (a + rest * (d >> 24) / 255) << 24;
    for (int channel = 0; channel < 3; ++channel) {
        int shift = 16 - 8 * channel;
        Uint32 c = ((s >> shift) & 0xFF) * tint[channel] / 255 * a / 255;
        out |= (c + rest * ((d >> shift) & 0xFF) / 255) << shift;
    }
    return out;
}

}  // namespace

FrameBlitter::FrameBlitter(SDL_Renderer* renderer, SDL_Surface* frame) : renderer_(renderer), frame_(frame) {
    VELBRIN_ASSERT(frame->format->format == SDL_PIXELFORMAT_ARGB8888);
}

void FrameBlitter::Clear(Color color, const SDL_Rect* area) {
    // What the renderer has queued lands first, or it would land on top.
    SDL_RenderFlush(renderer_);
    Uint32 pixel = SDL_MapRGBA(frame_->format, TextureCache::Channel(color.r), TextureCache::Channel(color.g),
                               TextureCache::Channel(color.b), 255);
    SDL_Rect all{0, 0, frame_->w, frame_->h}, r;
    if (!SDL_IntersectRect(&all, area ? area : &all, &r))
        return;
    Uint8* first = static_cast<Uint8*>(frame_->pixels) + static_cast<ptrdiff_t>(r.y) * frame_->pitch +
                   static_cast<ptrdiff_t>(r.x) * 4;
    std::fill_n(reinterpret_cast<Uint32*>(first), r.w, pixel);
    // Copying the first row is vectorised where filling each is not.
    for (int y = 1; y < r.h; ++y)
        std::memcpy(first + static_cast<ptrdiff_t>(y) * frame_->pitch, first, static_cast<size_t>(r.w) * 4);
}

bool FrameBlitter::Copy(const TextureCache::Entry& entry, const SDL_Rect& src, SDL_Point at, Color tint,
                        const SDL_Rect* clip) {
    const SDL_Surface* pixels = entry.pixels;
    if (!pixels || (!entry.opaque && !entry.runs))
        return false;
    // The renderer stretches what is left of a part that reaches past the picture.
    if (src.x < 0 || src.y < 0 || src.x + src.w > pixels->w || src.y + src.h > pixels->h)
        return false;
    const Uint32 mod[4] = {TextureCache::Channel(tint.r), TextureCache::Channel(tint.g),
                           TextureCache::Channel(tint.b), TextureCache::Channel(tint.a)};
    bool tinted = (mod[0] & mod[1] & mod[2] & mod[3]) != 255;
    // An opaque picture tinted but not faded is copied unblended, tinted: rare enough to leave to the
    // renderer.
    if (entry.opaque && tinted && mod[3] == 255)
        return false;
    SDL_RenderFlush(renderer_);
    // In picture pixels, clipped to the frame and the clip.
    SDL_Rect all{0, 0, frame_->w, frame_->h}, area;
    if (!SDL_IntersectRect(&all, clip ? clip : &all, &area))
        return true;
    int left = std::max(src.x, src.x + area.x - at.x), top = std::max(src.y, src.y + area.y - at.y);
    int right = std::min(src.x + src.w, src.x + area.x + area.w - at.x);
    int bottom = std::min(src.y + src.h, src.y + area.y + area.h - at.y);
    SDL_Point shift{at.x - src.x, at.y - src.y};
    auto span = [&](const Uint32* from, Uint32* to, int x0, int x1, bool solid) {
        if (x0 >= x1)
            return;
        if (tinted) {
            for (int x = x0; x < x1; ++x)
                to[x] = BlendTinted(from[x], to[x], mod);
        } else if (solid) {
            std::memcpy(to + x0, from + x0, static_cast<size_t>(x1 - x0) * 4);
        } else {
            for (int x = x0; x < x1; ++x)
                to[x] = Blend(from[x], to[x]);
        }
    };
    for (int y = top; y < bottom; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                             static_cast<ptrdiff_t>(y) * pixels->pitch);
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame_->pixels) +
                                               static_cast<ptrdiff_t>(y + shift.y) * frame_->pitch) +
                     shift.x;
        if (entry.opaque) {
            span(from, to, left, right, true);
            continue;
        }
        // Fully clear pixels leave the frame as it is, tinted or not.
        for (const PixelRuns::Run& run : entry.runs->Row(y))
            span(from, to, std::max(run.x, left), std::min(run.x + run.length, right), run.solid);
    }
    return true;
}

}  // namespace engine
