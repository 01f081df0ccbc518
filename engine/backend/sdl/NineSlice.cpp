#include "engine/backend/sdl/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Cuts of one axis: the source at 0, a, b, size and the destination at the matching points.
struct Cuts {
    std::array<int, 4> src;
    std::array<float, 4> dst;
};

Cuts Axis(int srcStart, int srcSize, float low, float high, float dstStart, float dstSize, float scale) {
    float lowPx = low * scale, highPx = high * scale;
    float fit = lowPx + highPx > dstSize && lowPx + highPx > 0 ? dstSize / (lowPx + highPx) : 1;
    lowPx *= fit;
    highPx *= fit;
    int a = static_cast<int>(low), b = static_cast<int>(high);
    // Cuts on whole pixels: patches meeting inside a pixel leave a seam across translucent pictures.
    auto px = [](float v) { return std::round(v); };
    return {{srcStart, srcStart + a, srcStart + srcSize - b, srcStart + srcSize},
            {px(dstStart), px(dstStart + lowPx), px(dstStart + dstSize - highPx), px(dstStart + dstSize)}};
}

}  // namespace

void NineSlice(SDL_Rect src, SpriteBorder border, float borderScale, SDL_FRect dst, std::vector<Patch>& out) {
    // Borders count from the picture's lower edge upwards; SDL's rows run from the top.
    Cuts x = Axis(src.x, src.w, border.left, border.right, dst.x, dst.w, borderScale);
    Cuts y = Axis(src.y, src.h, border.top, border.bottom, dst.y, dst.h, borderScale);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Patch p{{x.src[col], y.src[row], x.src[col + 1] - x.src[col], y.src[row + 1] - y.src[row]},
                    {x.dst[col], y.dst[row], x.dst[col + 1] - x.dst[col], y.dst[row + 1] - y.dst[row]}};
            if (p.src.w > 0 && p.src.h > 0 && p.dst.w > 0 && p.dst.h > 0)
                out.push_back(p);
        }
}

}  // namespace engine
