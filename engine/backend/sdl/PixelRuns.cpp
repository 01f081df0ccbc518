/*
 * Scans a picture once by alpha and keeps the runs of its rows in one array, with an index of row
 * starts from which Row cuts its span.
 */
#include "engine/backend/sdl/PixelRuns.h"

namespace engine {

PixelRuns::PixelRuns(const SDL_Surface& argb) {
    rows_.reserve(static_cast<size_t>(argb.h) + 1);
    for (int y = 0; y < argb.h; ++y) {
        rows_.push_back(runs_.size());
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w;) {
            Uint32 alpha = row[x] >> 24;
            if (alpha == 0) {
                ++x;
                continue;
            }
            bool solid = alpha == 0xFF;
            int start = x;
            // Alphas 0, 255, 255, 128 give {1, 2, true} and {3, 1, false}.
            while (x < argb.w && (row[x] >> 24) != 0 && ((row[x] >> 24) == 0xFF) == solid)
                ++x;
            runs_.push_back({start, x - start, solid});
        }
    }
    // Lets Row read rows_[y + 1] for the last row.
    rows_.push_back(runs_.size());
}

std::span<const PixelRuns::Run> PixelRuns::Row(int y) const {
    return {runs_.data() + rows_[y], runs_.data() + rows_[y + 1]};
}

}  // namespace engine
