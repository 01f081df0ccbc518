#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/NineSlice.h"
#include "engine/backend/sdl/TextLayout.h"

namespace engine {

class Engine;
class FrameParts;
class Image;
class InputField;
class RichText;
class Text;
class TextPainter;
class TextureCache;

/// Draws the canvases over the world: the event system's draw list of images, texts and rich texts, back to
/// front, with the caret of the input field being edited.
class UiPainter {
  public:
    /// parts: where the parts are drawn (not owned).
    UiPainter(TextureCache& textures, TextPainter& text, FrameParts& parts);
    void Draw(Engine& engine, int height);
    /// Where the caret of the field being edited was drawn (SDL pixels), for the platform's text input.
    std::optional<SDL_Rect> CaretRect() const { return caret_; }

  private:
    void DrawImage(const Image& image, int height);
    void DrawText(const Text& text, int height);
    void DrawRichText(const RichText& text, int height);
    void DrawCaret(const InputField& field, const TextLayout& layout, const TextStyle& style, Rect box,
                   Vec2 align, int height);

    FrameParts& parts_;
    TextureCache& textures_;
    TextPainter& text_;
    std::vector<const InputField*> editing_;
    std::vector<StyledText> spans_;
    // A plain text's one span, and no span for an empty text.
    std::vector<StyledText> plain_ = std::vector<StyledText>(1);
    const std::vector<StyledText> none_;
    std::vector<Patch> patches_;
    std::optional<SDL_Rect> caret_;
};

}  // namespace engine
