#include "engine/backend/sdl/FrameParts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/FrameBlitter.h"

namespace engine {
namespace {

// Drawn again over more of the frame than this share, the whole frame is drawn: clipping then saves little.
constexpr double kWholeShare = 0.6;

Uint8 Channel(float v) {
    return TextureCache::Channel(v);
}

}  // namespace

void FrameParts::Begin(int width, int height) {
    if (width != width_ || height != height_)
        whole_ = true;
    width_ = width;
    height_ = height;
    std::swap(parts_, last_);
    parts_.clear();
    clipped_ = false;
}

void FrameParts::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip)
        clip_ = {clip->x, clip->y, clip->w, clip->h};
}

void FrameParts::Clear(Color color) {
    Part part;
    part.kind = Part::Kind::Clear;
    part.tint = color;
    part.bounds = {0, 0, width_, height_};
    Add(part);
}

void FrameParts::Fill(const SDL_FRect& rect, Color color, SDL_BlendMode blend) {
    Part part;
    part.kind = Part::Kind::Fill;
    part.dst[0] = rect.x, part.dst[1] = rect.y, part.dst[2] = rect.w, part.dst[3] = rect.h;
    part.tint = color;
    part.blend = blend;
    int x0 = static_cast<int>(std::floor(rect.x)), y0 = static_cast<int>(std::floor(rect.y));
    part.bounds = {x0, y0, static_cast<int>(std::ceil(rect.x + rect.w)) - x0,
                   static_cast<int>(std::ceil(rect.y + rect.h)) - y0};
    Add(part);
}

void FrameParts::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, Color tint,
                      SDL_BlendMode blend, const TextureCache::Entry* entry, double angle, SDL_FPoint center,
                      SDL_RendererFlip flip) {
    Part part;
    part.kind = Part::Kind::Copy;
    part.texture = texture;
    part.entry = entry;
    part.wholeSource = src == nullptr;
    if (src) {
        part.src = {src->x, src->y, src->w, src->h};
    } else {
        SDL_QueryTexture(texture, nullptr, nullptr, &part.src.w, &part.src.h);
    }
    part.dst[0] = dst.x, part.dst[1] = dst.y, part.dst[2] = dst.w, part.dst[3] = dst.h;
    part.tint = tint;
    part.blend = blend;
    part.angle = angle;
    part.center[0] = center.x, part.center[1] = center.y;
    part.flip = flip;
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    if (angle != 0) {
        // The turned rectangle's corners about the centre, which is relative to dst's upper left.
        double r = angle * 3.14159265358979323846 / 180, c = std::cos(r), s = std::sin(r);
        float cx = dst.x + center.x, cy = dst.y + center.y;
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (auto [px, py] : {std::pair{dst.x, dst.y},
                              {dst.x + dst.w, dst.y},
                              {dst.x, dst.y + dst.h},
                              {dst.x + dst.w, dst.y + dst.h}}) {
            auto x = static_cast<float>(cx + (px - cx) * c - (py - cy) * s);
            auto y = static_cast<float>(cy + (px - cx) * s + (py - cy) * c);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // A turned picture gets a pixel of margin: where its edges fall is the renderer's rounding.
    int margin = angle != 0 ? 1 : 0;
    int left = static_cast<int>(std::floor(x0)) - margin, top = static_cast<int>(std::floor(y0)) - margin;
    part.bounds = {left, top, static_cast<int>(std::ceil(x1)) + margin - left,
                   static_cast<int>(std::ceil(y1)) + margin - top};
    part.exact = angle == 0 && flip == SDL_FLIP_NONE && static_cast<int>(std::lround(dst.w)) == part.src.w &&
                 static_cast<int>(std::lround(dst.h)) == part.src.h && dst.w == std::floor(dst.w) &&
                 dst.h == std::floor(dst.h);
    Add(part);
}

void FrameParts::Add(Part part) {
    if (clipped_) {
        part.clipped = true;
        part.clip = clip_;
    }
    Box& b = part.bounds;
    int x0 = std::max(b.x, 0), y0 = std::max(b.y, 0), x1 = std::min(b.x + b.w, width_),
        y1 = std::min(b.y + b.h, height_);
    if (part.clipped) {
        x0 = std::max(x0, part.clip.x), y0 = std::max(y0, part.clip.y);
        x1 = std::min(x1, part.clip.x + part.clip.w), y1 = std::min(y1, part.clip.y + part.clip.h);
    }
    b = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    parts_.push_back(part);
}

FrameParts::Box FrameParts::Changed() const {
    int x0 = width_, y0 = height_, x1 = 0, y1 = 0;
    auto grow = [&](const Box& b) {
        if (b.w <= 0 || b.h <= 0)
            return;
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
    };
    // A pixel outside every part that differs at its place in the order meets the same parts in the same
    // order as in the last frame, so it is as the last frame left it.
    size_t common = std::min(parts_.size(), last_.size());
    for (size_t i = 0; i < common; ++i) {
        if (parts_[i] == last_[i])
            continue;
        grow(parts_[i].bounds);
        grow(last_[i].bounds);
    }
    for (size_t i = common; i < parts_.size(); ++i)
        grow(parts_[i].bounds);
    for (size_t i = common; i < last_.size(); ++i)
        grow(last_[i].bounds);
    return x1 > x0 && y1 > y0 ? Box{x0, y0, x1 - x0, y1 - y0} : Box{};
}

void FrameParts::Draw(SDL_Renderer* renderer, FrameBlitter* blitter) {
    Box whole{0, 0, width_, height_};
    Box changed = whole_ ? whole : Changed();
    whole_ = false;
    if (changed.w == 0) {
        redrawn_ = 0;
        return;
    }
    auto within = [&](const Box& b) {
        return b.x >= changed.x && b.y >= changed.y && b.x + b.w <= changed.x + changed.w &&
               b.y + b.h <= changed.y + changed.h;
    };
    auto meets = [&](const Box& b) {
        return b.w > 0 && b.h > 0 && b.x < changed.x + changed.w && changed.x < b.x + b.w &&
               b.y < changed.y + changed.h && changed.y < b.y + b.h;
    };
    // A stretched or turned picture is resampled otherwise when clipped: one that the rectangle cuts
    // through is drawn whole, and so then is the frame.
    bool exact = true;
    for (const Part& part : parts_)
        exact = exact && (part.exact || !meets(part.bounds) || within(part.bounds));
    if (!exact || static_cast<double>(changed.w) * changed.h > kWholeShare * width_ * height_)
        changed = whole;
    redrawn_ = static_cast<long long>(changed.w) * changed.h;
    for (const Part& part : parts_)
        if (meets(part.bounds))
            DrawPart(part, changed == whole ? Box{} : changed, renderer, blitter);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void FrameParts::DrawPart(const Part& part, const Box& changed, SDL_Renderer* renderer,
                          FrameBlitter* blitter) const {
    // The rectangle that this part may draw in: the changed one (none: the whole frame) and its own clip.
    bool clipped = changed.w > 0 || part.clipped;
    Box clip = changed.w > 0 ? changed : Box{0, 0, width_, height_};
    if (part.clipped) {
        int x0 = std::max(clip.x, part.clip.x), y0 = std::max(clip.y, part.clip.y);
        int x1 = std::min(clip.x + clip.w, part.clip.x + part.clip.w);
        int y1 = std::min(clip.y + clip.h, part.clip.y + part.clip.h);
        clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    SDL_Rect sdlClip{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer, clipped ? &sdlClip : nullptr);
    const Color& tint = part.tint;
    if (part.kind == Part::Kind::Clear) {
        if (blitter) {
            blitter->Clear(tint, clipped ? &sdlClip : nullptr);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Channel(tint.r), Channel(tint.g), Channel(tint.b), 255);
        // The renderer's clear ignores the clip.
        if (clipped)
            SDL_RenderFillRect(renderer, &sdlClip);
        else
            SDL_RenderClear(renderer);
        return;
    }
    SDL_FRect dst{part.dst[0], part.dst[1], part.dst[2], part.dst[3]};
    if (part.kind == Part::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer, part.blend);
        SDL_SetRenderDrawColor(renderer, Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a));
        SDL_RenderFillRectF(renderer, &dst);
        return;
    }
    SDL_Rect src{part.src.x, part.src.y, part.src.w, part.src.h};
    // The blitter puts a part where SDL's software rendering does: at the rectangle's numbers truncated,
    // and only while their size is then the part's (SDL would stretch it).
    if (blitter && part.entry && part.angle == 0 && part.flip == SDL_FLIP_NONE &&
        static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h &&
        blitter->Copy(*part.entry, src, {static_cast<int>(dst.x), static_cast<int>(dst.y)}, tint,
                      clipped ? &sdlClip : nullptr))
        return;
    SDL_SetTextureColorMod(part.texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(part.texture, Channel(tint.a));
    SDL_SetTextureBlendMode(part.texture, part.blend);
    const SDL_Rect* from = part.wholeSource ? nullptr : &src;
    if (part.angle == 0 && part.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, part.texture, from, &dst);
    } else {
        SDL_FPoint center{part.center[0], part.center[1]};
        SDL_RenderCopyExF(renderer, part.texture, from, &dst, part.angle, &center, part.flip);
    }
}

double FrameParts::MeasureFloor(int repeats) {
    // The parts copy from one picture as large as the largest, as pictures drawn again and again come from
    // the few that a frame holds.
    int sourceWidth = 1, sourceHeight = 1;
    bool cleared = false;
    for (const Part& p : parts_) {
        cleared = cleared || p.kind == Part::Kind::Clear;
        if (p.kind != Part::Kind::Clear)
            sourceWidth = std::max(sourceWidth, p.bounds.w),
            sourceHeight = std::max(sourceHeight, p.bounds.h);
    }
    size_t pitch = static_cast<size_t>(width_) * 4, sourcePitch = static_cast<size_t>(sourceWidth) * 4;
    floorFrame_.resize(static_cast<size_t>(width_) * height_);
    floorSource_.resize(std::max(floorSource_.size(), static_cast<size_t>(sourceWidth) * sourceHeight),
                        0xFF336699u);
    auto* to = reinterpret_cast<uint8_t*>(floorFrame_.data());
    const auto* from = reinterpret_cast<const uint8_t*>(floorSource_.data());
    auto once = [&] {
        if (cleared)
            std::memset(to, 0, floorFrame_.size() * 4);
        for (const Part& p : parts_) {
            const Box& b = p.bounds;
            if (p.kind == Part::Kind::Clear || b.w <= 0)
                continue;
            for (int y = 0; y < b.h; ++y)
                std::memcpy(to + (b.y + y) * pitch + static_cast<size_t>(b.x) * 4, from + y * sourcePitch,
                            static_cast<size_t>(b.w) * 4);
        }
    };
    // Once untimed, so that the buffers' pages are mapped before they are counted.
    once();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        once();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The copies must not be optimised away: their result is read.
    volatile uint32_t sink = floorFrame_[floorFrame_.size() / 2];
    (void)sink;
    return seconds / std::max(repeats, 1);
}

long long FrameParts::PixelsDrawn() const {
    long long pixels = 0;
    for (const Part& p : parts_)
        if (p.kind != Part::Kind::Clear)
            pixels += static_cast<long long>(p.bounds.w) * p.bounds.h;
    return pixels;
}

}  // namespace engine
