/*
 * Finds, opens and caches the fonts for text, and measures text with them. Open gets a face's file
 * from FaceFile and keeps one font per size and style; Pieces splits text between that font and
 * the emoji font, and Width adds up the pieces. Failed searches and openings are cached like
 * successes, so they are neither retried nor logged again. Fonts, pieces_ and scratch_ are shared
 * between calls, so one call can change what an earlier one set up or returned.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include <algorithm>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/Utf8.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool HasThai(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        if (utf8::IsThai(utf8::Decode(text, i, length)))
            return true;
        i += length;
    }
    return false;
}

// Marks that dress or join the picture before them: zero-width joiner, variation selectors, keycap, skin
// tones and tags.
bool JoinsEmoji(char32_t c) {
    return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> families) : families_(std::move(families)) {
    // SDL_ttf counts its initialisations, so each library's TTF_Init is matched by the TTF_Quit in
    // its destructor.
    TTF_Init();
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Null entries are openings that failed.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (emoji_)
        TTF_CloseFont(emoji_);
    TTF_Quit();
}

const std::filesystem::path& FontLibrary::FaceFile(bool bold, bool italic) {
    // Index into faces_ and searched_: 0 plain, 1 bold, 2 italic, 3 both.
    size_t face = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (!searched_[face]) {
        searched_[face] = true;
        std::string reasons;
        for (const std::string& family : families_) {
            std::string error;
            faces_[face] = FontLocator::Find(family, bold, italic, error);
            if (!faces_[face].empty())
                break;
            // The reasons are logged only if every family fails; a missing first choice with a
            // later one found stays silent.
            reasons += (reasons.empty() ? "" : "; ") + error;
        }
        if (faces_[face].empty())
            Log::Info("No font to draw text with: " + reasons);
    }
    return faces_[face];
}

TTF_Font* FontLibrary::Open(const TextStyle& style) {
    // Sizes are clamped before the lookup, so 900 and 512 share one font, and 0 opens size 1.
    int size = std::clamp(style.size, 1, 512);
    auto key = std::make_tuple(size, style.bold, style.italic);
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second;
    const std::filesystem::path& file = FaceFile(style.bold, style.italic);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), size);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else if (!file.empty()) {
        Log::Info("Cannot open font " + file.string() + ": " + TTF_GetError());
    }
    fonts_[key] = font;
    return font;
}

TTF_Font* FontLibrary::Emoji() {
    if (emojiSearched_)
        return emoji_;
    emojiSearched_ = true;
    std::string error;
    std::filesystem::path file = FontLocator::Find("Noto Color Emoji", false, false, error);
    // The font holds pictures of one size only: any size asked for opens that one.
    emoji_ = file.empty() ? nullptr : TTF_OpenFont(file.string().c_str(), 109);
    if (!emoji_)
        Log::Info("Emoji are drawn as the game's font draws them: " +
                  (file.empty() ? error : "cannot open " + file.string() + ": " + TTF_GetError()));
    return emoji_;
}

// Walks the text by code point and cuts wherever the choice of font changes: "Hi 😀!" gives "Hi ",
// the picture and "!" if only the emoji font has the picture. The result lives in pieces_ and
// lasts until the next call of Pieces or Width.
const std::vector<FontLibrary::Piece>& FontLibrary::Pieces(const TextStyle& style, std::string_view text) {
    pieces_.clear();
    TTF_Font* font = Open(style);
    TTF_Font* emoji = nullptr;
    size_t begin = 0;
    bool inEmoji = false, joined = false;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        char32_t c = utf8::Decode(text, i, length);
        // A joining mark stays with the picture before it, and so does whatever follows a
        // zero-width joiner, even where the game's font has that character. Cutting there would
        // break a joined picture into its parts.
        bool wantsEmoji = inEmoji && (joined || JoinsEmoji(c));
        // Letters below the general punctuation block are the game's fonts' own.
        if (!wantsEmoji && font && c >= 0x2000 && !TTF_GlyphIsProvided32(font, c)) {
            emoji = emoji ? emoji : Emoji();
            wantsEmoji = emoji && TTF_GlyphIsProvided32(emoji, c);
        }
        // Text that starts with an emoji changes font at i = 0; the second test keeps that from
        // adding an empty piece.
        if (wantsEmoji != inEmoji && i > begin) {
            pieces_.push_back({text.substr(begin, i - begin), inEmoji ? emoji : font});
            begin = i;
        }
        inEmoji = wantsEmoji;
        joined = inEmoji && c == 0x200D;
        i += length;
    }
    // The last stretch has no change after it to cut it off. Empty text gives one empty piece.
    pieces_.push_back({text.substr(begin), inEmoji ? emoji : font});
    for (Piece& piece : pieces_)
        if (piece.font == emoji && emoji && font)
            piece.scale =
                static_cast<float>(TTF_FontHeight(font)) / static_cast<float>(TTF_FontHeight(emoji));
    return pieces_;
}

// The script is set on the cached font itself and stays until the next Prepare for that size and
// style, so call this right before measuring or drawing each text.
TTF_Font* FontLibrary::Prepare(const TextStyle& style, std::string_view text) {
    TTF_Font* font = Open(style);
    // Latin text keeps the Latin script's kerning; Thai needs the Thai script's mark placement.
    if (font)
        TTF_SetFontScriptName(font, HasThai(text) ? "Thai" : "Latn");
    return font;
}

float FontLibrary::Width(std::string_view text, const TextStyle& style) {
    if (text.empty() || !Open(style))
        return 0;
    float width = 0;
    for (const Piece& piece : Pieces(style, text)) {
        if (!piece.font)
            continue;
        // A scale of 1 stands for the game's font, which needs its script set for this piece.
        // Prepare leaves pieces_ alone; calling Pieces inside this loop would not.
        if (piece.scale == 1)
            Prepare(style, piece.text);
        // SDL_ttf wants a terminated string, and a piece is a view into the middle of the text.
        scratch_.assign(piece.text);
        int w = 0, h = 0;
        TTF_SizeUTF8(piece.font, scratch_.c_str(), &w, &h);
        width += static_cast<float>(w) * piece.scale;
    }
    return width;
}

float FontLibrary::LineHeight(const TextStyle& style) {
    TTF_Font* font = Open(style);
    // Without a font the style's size stands in, here and in Ascent, so that layout still gets a
    // usable height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(style.size);
}

float FontLibrary::Ascent(const TextStyle& style) {
    TTF_Font* font = Open(style);
    return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(style.size);
}

}  // namespace engine
