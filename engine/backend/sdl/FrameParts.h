#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/core/Math.h"

namespace engine {

class FrameBlitter;

/// What a frame draws, noted part by part before anything is drawn: each clear, filled rectangle and picture
/// (sprites, boxes, text runs) with everything that decides its pixels. Compared with the last frame's
/// parts, they tell the rectangle of the frame that changed, and only the parts that reach into it are
/// drawn, clipped to it; the frame keeps the rest of what it showed. A frame that is not kept (the first, one
/// after a resize) is drawn whole.
class FrameParts {
  public:
    /// A new frame of width x height pixels; the parts of the last one are kept to compare with.
    void Begin(int width, int height);
    /// The next frame is drawn whole: what it shows is not the last frame's (a resize, other sampling).
    void Invalidate() { whole_ = true; }

    void Clear(Color color);
    void Fill(const SDL_FRect& rect, Color color, SDL_BlendMode blend);
    /// The part src of the picture (the whole one when null) into dst, multiplied by tint, turned by angle
    /// degrees about center and mirrored by flip. With entry, the frame blitter may copy it itself.
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Color tint,
              SDL_BlendMode blend, const TextureCache::Entry* entry = nullptr, double angle = 0,
              SDL_FPoint center = {}, SDL_RendererFlip flip = SDL_FLIP_NONE);
    /// The parts noted after this are clipped to clip (frame pixels); null: not clipped.
    void SetClip(const SDL_Rect* clip);

    /// Draws what changed since the last frame; blitter: where the frame is in memory, may be null.
    void Draw(SDL_Renderer* renderer, FrameBlitter* blitter);

    /// Seconds that clearing the frame (if this one was cleared) and a plain copy of each of its parts'
    /// pixels take, row by row, the mean of repeats, on buffers of its own (kept, so that measuring again
    /// allocates nothing).
    double MeasureFloor(int repeats);
    /// Pixels of this frame's parts but the clears.
    long long PixelsDrawn() const;
    /// Pixels that the last Draw drew again.
    long long PixelsRedrawn() const { return redrawn_; }

  private:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Box&) const = default;
    };
    struct Part {
        enum class Kind : uint8_t { Clear, Fill, Copy } kind = Kind::Fill;
        SDL_Texture* texture = nullptr;
        const TextureCache::Entry* entry = nullptr;
        bool wholeSource = true;
        Box src;
        float dst[4] = {};
        Color tint;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        double angle = 0;
        float center[2] = {};
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool clipped = false;
        Box clip;
        /// Frame pixels that the part may change.
        Box bounds;
        /// Clipped to any rectangle, it draws there the pixels it draws unclipped.
        bool exact = true;
        bool operator==(const Part&) const = default;
    };

    void Add(Part part);
    /// The rectangle that changed since the last frame; empty when nothing did.
    Box Changed() const;
    void DrawPart(const Part& part, const Box& clip, SDL_Renderer* renderer, FrameBlitter* blitter) const;

    int width_ = 0, height_ = 0;
    bool whole_ = true;
    bool clipped_ = false;
    Box clip_;
    std::vector<Part> parts_, last_;
    long long redrawn_ = 0;
    std::vector<uint32_t> floorFrame_, floorSource_;
};

}  // namespace engine
