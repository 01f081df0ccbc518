#pragma once

#include <span>
#include <vector>

#include <SDL.h>

namespace engine {

/// Where each row of a picture is solid and where it is partly see-through, so that drawing it copies the
/// solid runs, blends only the others and skips what is fully clear.
class PixelRuns {
  public:
    struct Run {
        int x = 0, length = 0;
        bool solid = false;
    };

    /// argb: ARGB8888.
    explicit PixelRuns(const SDL_Surface& argb);
    /// The runs of row y, left to right.
    std::span<const Run> Row(int y) const;

  private:
    std::vector<Run> runs_;
    /// Where each row's runs begin in runs_, and one past the last row.
    std::vector<size_t> rows_;
};

}  // namespace engine
