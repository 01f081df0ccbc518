/*
 * Draws blocks of styled text through two caches keyed by strings. Draw() gets the line layout
 * from Layout(), places the block with Origin(), and copies a texture for each run into the shared
 * FrameParts. Texture() has Render() make the picture the first time a run is met. Both caches
 * note the frame of last use, and EndFrame() drops what has gone unused, so it has to be called
 * once per frame after the drawing is done.
 */
#include "engine/backend/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/FrameParts.h"
#include "engine/backend/sdl/ThaiWordBreaker.h"

namespace engine {
namespace {

// Frames that a layout or a run texture is kept after its last use.
constexpr uint64_t kKeepFrames = 120;

// Bold white at size 24 gives "24b-255,255,255,255,". The commas keep 1,23 apart from 12,3.
void AppendStyle(std::string& key, const TextStyle& s) {
    key += std::to_string(s.size);
    key += s.bold ? 'b' : '-';
    key += s.italic ? 'i' : '-';
    for (float c : {s.color.r, s.color.g, s.color.b, s.color.a})
        key += std::to_string(std::lround(c * 255)) + ',';
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts, ThaiWordBreaker& thai, FrameParts& parts)
    : renderer_(renderer), parts_(parts), fonts_(fonts), thai_(thai) {}

// The textures belong to the renderer, so it must still exist here.
TextPainter::~TextPainter() {
    for (auto& [key, run] : runs_)
        if (run.texture)
            SDL_DestroyTexture(run.texture);
}

const TextLayout& TextPainter::Layout(std::span<const StyledText> spans, const TextStyle& base,
                                      const TextBox& box) {
    // The key holds what decides the line breaks: the rounded width, wrapping, the base style and
    // each span. Control characters separate the parts so that text and style cannot run together.
    // Height and alignment are left out, as Origin() and Draw() apply them afterwards.
    key_.clear();
    key_ += std::to_string(std::lround(box.rect.width)) + (box.wrap ? "w" : "n") + '\x1e';
    AppendStyle(key_, base);
    for (const StyledText& span : spans) {
        key_ += '\x1e';
        AppendStyle(key_, span.style);
        key_ += '\x1f';
        key_ += span.text;
    }
    Cached& cached = layouts_[key_];
    // 0 marks an entry that was just inserted. Storing frame_ + 1 below keeps used above 0 even in
    // the first frame.
    if (cached.used == 0)
        cached.layout = TextLayout::Build(spans, base, box.rect.width, box.wrap, fonts_, thai_);
    cached.used = frame_ + 1;
    // The reference stays valid while other layouts are added, because an unordered_map does not
    // move its elements; EndFrame() may end it.
    return cached.layout;
}

Vec2 TextPainter::Origin(const TextLayout& layout, const TextBox& box, int screenHeight) {
    // Turns the box's upper edge into y downwards: on a screen 1000 high, a box at y = 100 with
    // height 200 has its top at 700. A layout 50 high with align.y 0.5 then starts at 700 + 150 *
    // 0.5 = 775.
    float top = static_cast<float>(screenHeight) - (box.rect.y + box.rect.height);
    return {box.rect.x, top + (box.rect.height - layout.height) * box.align.y};
}

void TextPainter::Draw(std::span<const StyledText> spans, const TextStyle& base, const TextBox& box,
                       int screenHeight) {
    const TextLayout& layout = Layout(spans, base, box);
    Vec2 origin = Origin(layout, box, screenHeight);
    for (const TextLayout::Line& line : layout.lines) {
        // Each line is aligned by its own width, so centred lines of different lengths each sit in
        // the middle.
        float left = origin.x + (box.rect.width - line.width) * box.align.x;
        for (const TextLayout::Run& run : line.runs) {
            RunTexture& drawn = Texture(run);
            if (!drawn.texture)
                continue;
            // Runs of different sizes share the line's baseline: each is raised by its own ascent.
            // Positions are rounded to whole pixels and the texture keeps its size, so the letters
            // are not resampled.
            float baseline = origin.y + line.top + line.ascent;
            SDL_FRect to{std::round(left + run.x), std::round(baseline - fonts_.Ascent(run.style)),
                         static_cast<float>(drawn.width), static_cast<float>(drawn.height)};
            // The colour is already in the texture, hence the white tint; only the alpha is
            // applied here.
            parts_.Copy(drawn.texture, nullptr, to, {1, 1, 1, run.style.color.a}, SDL_BLENDMODE_BLEND);
        }
    }
}

SDL_Surface* TextPainter::Render(const TextLayout::Run& run, SDL_Color colour) {
    const std::vector<FontLibrary::Piece>& pieces = fonts_.Pieces(run.style, run.text);
    // The common case: a single unscaled piece needs no joining.
    if (pieces.size() == 1 && pieces[0].scale == 1) {
        TTF_Font* font = fonts_.Prepare(run.style, run.text);
        return font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), colour) : nullptr;
    }
    // Pictures of the emoji font between letters of the game's: each piece drawn, scaled to the line and
    // laid side by side.
    std::vector<SDL_Surface*> drawn;
    int width = 0, height = static_cast<int>(fonts_.LineHeight(run.style));
    for (const FontLibrary::Piece& piece : pieces) {
        if (!piece.font)
            continue;
        if (piece.scale == 1)
            fonts_.Prepare(run.style, piece.text);
        // SDL_ttf reads up to a terminating zero, which this copy provides.
        std::string text(piece.text);
        SDL_Surface* s = TTF_RenderUTF8_Blended(piece.font, text.c_str(), colour);
        if (!s)
            continue;
        drawn.push_back(s);
        width += static_cast<int>(std::lround(static_cast<float>(s->w) * piece.scale));
        height = std::max(height, static_cast<int>(std::lround(static_cast<float>(s->h) * piece.scale)));
    }
    SDL_Surface* line =
        width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    int x = 0;
    size_t next = 0;
    for (const FontLibrary::Piece& piece : pieces) {
        if (!piece.font || next >= drawn.size())
            continue;
        SDL_Surface* s = drawn[next++];
        SDL_Rect to{x, 0, static_cast<int>(std::lround(static_cast<float>(s->w) * piece.scale)),
                    static_cast<int>(std::lround(static_cast<float>(s->h) * piece.scale))};
        if (line) {
            // Copies colour and alpha as they are. Blending onto the empty surface would darken
            // the soft edges, which are blended once more when the run is drawn.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(s, nullptr, line, &to);
        }
        x += to.w;
        // Freed even when line could not be made.
        SDL_FreeSurface(s);
    }
    return line;
}

TextPainter::RunTexture& TextPainter::Texture(const TextLayout::Run& run) {
    // Alpha is not part of the key, so a fading text keeps using one texture. The text comes last
    // and needs no separator.
    key_.clear();
    key_ += std::to_string(run.style.size);
    key_ += run.style.bold ? 'b' : '-';
    key_ += run.style.italic ? 'i' : '-';
    SDL_Color colour{Channel(run.style.color.r), Channel(run.style.color.g), Channel(run.style.color.b), 255};
    for (Uint8 c : {colour.r, colour.g, colour.b})
        key_ += std::to_string(c) + ',';
    key_ += run.text;
    RunTexture& entry = runs_[key_];
    if (entry.used == 0) {
        // Drawn in its colour, so that each use is a plain copy; only fading changes the alpha.
        SDL_Surface* surface = Render(run, colour);
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture)
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Set even if nothing could be drawn: the empty entry stays cached, and the run is not
    // rendered again in each frame.
    entry.used = frame_ + 1;
    return entry;
}

void TextPainter::EndFrame() {
    ++frame_;
    // The caches are searched only on every 60th frame. An entry last used in frame 0 has used =
    // 1; at frame 120 the test 1 + 120 < 120 fails, so it goes at frame 180.
    if (frame_ % 60 != 0)
        return;
    std::erase_if(layouts_, [&](const auto& entry) { return entry.second.used + kKeepFrames < frame_; });
    std::erase_if(runs_, [&](auto& entry) {
        if (entry.second.used + kKeepFrames >= frame_)
            return false;
        // The entry holds a plain pointer, so erasing it alone would not free the texture.
        if (entry.second.texture)
            SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine
