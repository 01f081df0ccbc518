#include "engine/backend/sdl/FrameFloor.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

void FrameFloor::Begin() {
    cleared_ = false;
    parts_.clear();
}

void FrameFloor::Drew(const SDL_FRect& part) {
    int x = static_cast<int>(std::lround(part.x)), y = static_cast<int>(std::lround(part.y));
    parts_.push_back({x, y, static_cast<int>(std::lround(part.x + part.w)) - x,
                      static_cast<int>(std::lround(part.y + part.h)) - y});
}

double FrameFloor::Measure(int width, int height, int repeats) {
    // The parts copy from one picture as large as the largest, as pictures drawn again and again come from
    // the few that a frame holds.
    int sourceWidth = 1, sourceHeight = 1;
    for (const SDL_Rect& r : parts_) {
        sourceWidth = std::max(sourceWidth, r.w);
        sourceHeight = std::max(sourceHeight, r.h);
    }
    size_t pitch = static_cast<size_t>(width) * 4, sourcePitch = static_cast<size_t>(sourceWidth) * 4;
    frame_.resize(static_cast<size_t>(width) * height);
    source_.resize(std::max(source_.size(), static_cast<size_t>(sourceWidth) * sourceHeight), 0xFF336699u);
    auto* to = reinterpret_cast<uint8_t*>(frame_.data());
    const auto* from = reinterpret_cast<const uint8_t*>(source_.data());
    auto once = [&] {
        if (cleared_)
            std::memset(to, 0, frame_.size() * 4);
        for (const SDL_Rect& r : parts_) {
            int left = std::max(r.x, 0), top = std::max(r.y, 0);
            int right = std::min(r.x + r.w, width), bottom = std::min(r.y + r.h, height);
            if (left >= right)
                continue;
            for (int y = top; y < bottom; ++y)
                std::memcpy(
                    to + y * pitch + static_cast<size_t>(left) * 4,
                    from + static_cast<size_t>(y - r.y) * sourcePitch + static_cast<size_t>(left - r.x) * 4,
                    static_cast<size_t>(right - left) * 4);
        }
    };
    // Once untimed, so that the buffers' pages are mapped before they are counted.
    once();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        once();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The copies must not be optimised away: their result is read.
    volatile uint32_t sink = frame_[frame_.size() / 2];
    (void)sink;
    return seconds / std::max(repeats, 1);
}

long long FrameFloor::PixelsDrawn() const {
    long long pixels = 0;
    for (const SDL_Rect& r : parts_)
        pixels += static_cast<long long>(r.w) * r.h;
    return pixels;
}

}  // namespace engine
