#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/TextLayout.h"

namespace engine {

class FrameParts;

class FontLibrary;
class ThaiWordBreaker;

/// Where and how a block of text is drawn.
struct TextBox {
    /// Screen pixels from the lower left.
    Rect rect;
    /// 0 left .. 1 right, and 0 top .. 1 bottom.
    Vec2 align{0, 0};
    bool wrap = true;
};

/// Draws styled text: lays it out once per text and width, and keeps each drawn run as a texture while it is
/// used.
class TextPainter {
  public:
    /// parts: where the runs are drawn (not owned).
    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, ThaiWordBreaker& thai, FrameParts& parts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    /// The text laid out for a box (cached).
    const TextLayout& Layout(std::span<const StyledText> spans, const TextStyle& base, const TextBox& box);
    /// Draws into a frame screenHeight pixels high.
    void Draw(std::span<const StyledText> spans, const TextStyle& base, const TextBox& box, int screenHeight);
    /// The upper left corner of a laid-out block in SDL pixels (y down).
    static Vec2 Origin(const TextLayout& layout, const TextBox& box, int screenHeight);
    /// Frees what was not drawn lately; call once per frame.
    void EndFrame();

    FontLibrary& Fonts() { return fonts_; }

  private:
    struct Cached {
        TextLayout layout;
        uint64_t used = 0;
    };
    struct RunTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    RunTexture& Texture(const TextLayout::Run& run);
    /// The run drawn in its colour; null where nothing could be drawn.
    SDL_Surface* Render(const TextLayout::Run& run, SDL_Color colour);

    SDL_Renderer* renderer_;
    FrameParts& parts_;
    FontLibrary& fonts_;
    ThaiWordBreaker& thai_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Cached> layouts_;
    std::unordered_map<std::string, RunTexture> runs_;
    std::string key_;
};

}  // namespace engine
