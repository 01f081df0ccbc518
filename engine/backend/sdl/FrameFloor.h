#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine {

/// What a frame drew, so that the least such a frame can cost, its floor, is measured on the machine it runs
/// on: clearing the frame, where it was cleared, and a plain copy of each picture's pixels where it was
/// drawn.
class FrameFloor {
  public:
    /// A new frame: forgets the last one's parts, keeping their room.
    void Begin();
    void Cleared() { cleared_ = true; }
    /// A picture, text or filled rectangle drawn at these frame pixels.
    void Drew(const SDL_Rect& part) { parts_.push_back(part); }
    void Drew(const SDL_FRect& part);

    /// Seconds that clearing a frame of width x height pixels (if the last frame was cleared) and copying
    /// the last frame's parts into it row by row take, the mean of repeats, on buffers of its own (kept, so
    /// that measuring again allocates nothing).
    double Measure(int width, int height, int repeats);
    /// Pixels of the last frame's parts.
    long long PixelsDrawn() const;

  private:
    bool cleared_ = false;
    std::vector<SDL_Rect> parts_;
    std::vector<uint32_t> frame_, source_;
};

}  // namespace engine
