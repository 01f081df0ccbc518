/*
 * Turns the event system's draw list into fills, texture copies and text, in the order of the
 * list. Draw first gathers the fields being edited, then sends each graphic to the method for its
 * kind. Images go through the texture cache, which may answer with a copy baked at the drawn size;
 * texts go through the text painter, and a text that belongs to an edited field gets its caret
 * right after it. Rectangles arrive with y running upwards and are flipped with the frame's
 * height. The scratch vectors are members so that their memory is reused.
 */
#include "engine/backend/sdl/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/FrameParts.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Sprites are made at this many pixels per world unit for one reference pixel per picture pixel.
constexpr float kReferencePixelsPerUnit = 100;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// SDL's y is the upper edge: in a frame 720 high, y 20 and height 100 give 720 - 120 = 600.
SDL_FRect ToSdl(Rect r, int height) {
    return {r.x, static_cast<float>(height) - (r.y + r.height), r.width, r.height};
}

// The picture's pixels (rows from the top) of a part given in fractions from its lower left corner.
SDL_Rect Part(Rect uv, const TextureCache::Entry& entry) {
    // The upper half, uv {0, 0.5, 1, 0.5} of a 64 by 64 picture, starts at row (1 - 0.5 - 0.5) *
    // 64 = 0 and is 32 rows high. Sizes are at least one pixel, so a very thin part does not
    // become an empty rectangle.
    auto w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
    return {static_cast<int>(uv.x * w), static_cast<int>((1 - uv.y - uv.height) * h),
            std::max(1, static_cast<int>(std::lround(uv.width * w))),
            std::max(1, static_cast<int>(std::lround(uv.height * h)))};
}

int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

}  // namespace

UiPainter::UiPainter(TextureCache& textures, TextPainter& text, FrameParts& parts)
    : parts_(parts), textures_(textures), text_(text) {}

void UiPainter::Draw(Engine& engine, int height) {
    // Without this, CaretRect would still report the last frame's caret after editing ended.
    caret_.reset();
    editing_.clear();
    EventSystem& ui = engine.GetUI();
    // Gathered before the drawing, because DrawText looks here for a field that edits the text it
    // has just drawn.
    for (const InputField* field : ui.Widgets().Fields())
        if (field->IsEditing() && field->textComponent)
            editing_.push_back(field);
    for (const Graphic* g : ui.DrawList()) {
        switch (g->GetKind()) {
            case Graphic::Kind::Image:
                DrawImage(static_cast<const Image&>(*g), height);
                break;
            case Graphic::Kind::Text:
                DrawText(static_cast<const Text&>(*g), height);
                break;
            case Graphic::Kind::RichText:
                DrawRichText(static_cast<const RichText&>(*g), height);
                break;
            case Graphic::Kind::Other:
                break;
        }
    }
}

void UiPainter::DrawImage(const Image& image, int height) {
    Rect r = image.DrawRect();
    Color color = image.DrawColor();
    if (r.width <= 0 || r.height <= 0 || color.a <= 0)
        return;
    SDL_FRect dst = ToSdl(r, height);
    if (!image.sprite) {
        parts_.Fill(dst, color, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        return;
    }
    const TextureCache::Entry& entry = textures_.Get(*image.sprite);
    if (!entry.texture)
        return;
    const SpriteBorder& border = image.sprite->border;
    // A sprite with borders is made to be stretched: its corners keep their size, a filled one's included.
    bool sliced = border != SpriteBorder{};
    const RectTransform* rt = image.GetRectTransform();
    // Screen pixels per picture pixel: a pixel scale of 2 and 200 pixels per unit give 2 * 100 /
    // 200 = 1.
    float borderScale = (rt ? rt->PixelScale() : 1) * kReferencePixelsPerUnit / image.sprite->pixelsPerUnit;
    SDL_Rect src = sliced ? SDL_Rect{0, 0, entry.width, entry.height} : Part(image.UVRect(), entry);
    SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), 0, 0};
    // Both edges are rounded, not the size: x 10.4 and width 20.3 give 10 to 31, so 21 pixels.
    whole.w = static_cast<int>(std::lround(dst.x + dst.w)) - whole.x;
    whole.h = static_cast<int>(std::lround(dst.y + dst.h)) - whole.y;
    // An untinted picture at its own size would gain nothing from a bake.
    bool plain =
        !sliced && src.w == whole.w && src.h == whole.h && color.r >= 1 && color.g >= 1 && color.b >= 1;
    // Alpha is 1 here and goes into the copy below instead, so a fade does not ask for a new look.
    TextureCache::Look look{src, sliced, borderScale, whole.w, whole.h, {color.r, color.g, color.b, 1}};
    if (const TextureCache::Entry* baked = plain ? nullptr : textures_.Baked(*image.sprite, look)) {
        SDL_FRect at{static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
                     static_cast<float>(whole.h)};
        // White, because the tint is already in the baked pixels and would otherwise be applied
        // twice.
        parts_.Copy(baked->texture, nullptr, at, {1, 1, 1, color.a}, TextureCache::BlendOf(*baked, color.a));
        return;
    }
    // Reached by plain pictures and while a look is new or its size keeps changing: the source
    // itself is drawn, at unrounded positions.
    patches_.clear();
    if (sliced)
        NineSlice(src, border, borderScale, dst, patches_);
    else
        patches_.push_back({src, dst});
    for (const Patch& p : patches_)
        parts_.Copy(entry.texture, &p.src, p.dst, color, TextureCache::BlendOf(entry, color.a));
}

void UiPainter::DrawText(const Text& text, int height) {
    TextStyle style;
    style.size = PixelSize(text.PixelFontSize());
    style.bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    style.italic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
    style.color = text.DrawColor();
    // The one span keeps its string's room from text to text, so that redrawing texts allocates nothing.
    plain_[0].text.assign(text.text);
    plain_[0].style = style;
    const std::vector<StyledText>& spans = text.text.empty() ? none_ : plain_;
    Rect box = text.ScreenRect();
    TextBox where{box, AnchorFraction(text.alignment), text.wrap};
    if (text.bestFit && !text.text.empty()) {
        const RectTransform* rt = text.GetRectTransform();
        // Capped at the wanted size, so FitSize never gets a lower bound above its upper one.
        int smallest = std::min(style.size, PixelSize(text.minFontSize * (rt ? rt->PixelScale() : 1.0f)));
        style.size = TextLayout::FitSize(smallest, style.size, [&](int size) {
            plain_[0].style.size = size;
            return text_.Layout(plain_, plain_[0].style, where).FitsIn({box.width, box.height});
        });
        // The trial layouts left their last size in the span, so the chosen style is put back
        // before drawing.
        plain_[0].style = style;
    }
    if (text.clip) {
        SDL_FRect r = ToSdl(box, height);
        SDL_Rect clip{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                      static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
        parts_.SetClip(&clip);
    }
    if (style.color.a > 0 && !spans.empty())
        text_.Draw(spans, style, where, height);
    if (text.clip)
        parts_.SetClip(nullptr);
    // The layout uses the same spans, style and box as the drawn text, so the caret matches its
    // letters. An empty text is laid out too, with no spans. The clip is already lifted, so it
    // cannot cut the caret.
    for (const InputField* field : editing_)
        if (field->textComponent.Get() == &text)
            DrawCaret(*field, text_.Layout(spans, style, where), style, box, where.align, height);
}

void UiPainter::DrawRichText(const RichText& text, int height) {
    const RectTransform* rt = text.GetRectTransform();
    float scale = rt ? rt->PixelScale() : 1;
    Color tint = text.Tint();
    TextStyle base;
    base.size = PixelSize(text.fontSize * scale);
    base.color = Multiply(text.color, tint);
    // The spans keep their strings' room from frame to frame and text to text, so that drawing allocates
    // nothing once warm.
    const std::vector<TextRun>& runs = text.Runs();
    if (runs.empty())
        return;
    // spans_ only grows. Entries beyond this text's runs are left over from longer texts, which is
    // why just the first runs.size() are passed on.
    if (spans_.size() < runs.size())
        spans_.resize(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        spans_[i].text.assign(run.text);
        spans_[i].style = {PixelSize(run.size * scale), run.bold, run.italic, Multiply(run.color, tint)};
    }
    text_.Draw(std::span(spans_.data(), runs.size()), base,
               {text.ScreenRect(), AnchorFraction(text.alignment), text.wrap}, height);
}

void UiPainter::DrawCaret(const InputField& field, const TextLayout& layout, const TextStyle& style, Rect box,
                          Vec2 align, int height) {
    FontLibrary& fonts = text_.Fonts();
    float lineHeight = fonts.LineHeight(style), lineWidth = 0, top = 0, x = 0;
    // With no lines, the font's line height is used and the box alone places the line: height 60,
    // line height 20 and align.y 0.5 put its top 20 pixels below the box's top.
    if (layout.lines.empty()) {
        top = static_cast<float>(height) - (box.y + box.height) + (box.height - lineHeight) * align.y;
    } else {
        auto [at, row] = layout.CaretAt(field.CaretPosition(), fonts);
        const TextLayout::Line& line = layout.lines[row];
        top = TextPainter::Origin(layout, {box, align}, height).y + line.top;
        lineHeight = line.height;
        lineWidth = line.width;
        x = at;
    }
    // The caret spans the letters' height, not the room that Thai marks need above and below them.
    SDL_Rect rect{static_cast<int>(std::lround(box.x + (box.width - lineWidth) * align.x + x)),
                  static_cast<int>(std::lround(top + lineHeight * 0.22f)), std::max(2, style.size / 14),
                  static_cast<int>(std::lround(lineHeight * 0.56f))};
    // Stored before the blink test, so CaretRect keeps its answer while the caret is hidden.
    caret_ = rect;
    if (!field.CaretVisible())
        return;
    SDL_FRect at{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                 static_cast<float>(rect.h)};
    parts_.Fill(at, style.color, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
