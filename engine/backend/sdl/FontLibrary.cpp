/*
 * Opens fonts on demand and measures text with them. A style leads through FaceFile, which finds
 * the file for its bold and italic face, to Open, which caches one font per size and face.
 * Failures are cached too, so each is searched for and logged once. The library owns the fonts it
 * hands out; callers must not close them or use them after it is gone.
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

}  // namespace

FontLibrary::FontLibrary(std::vector<std::string> families) : families_(std::move(families)) {
    TTF_Init();
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts the library down. Null entries are failed opens.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    TTF_Quit();
}

const std::filesystem::path& FontLibrary::FaceFile(bool bold, bool italic) {
    // 0 is regular, 1 bold, 2 italic and 3 both.
    size_t face = (bold ? 1 : 0) + (italic ? 2 : 0);
    if (!searched_[face]) {
        searched_[face] = true;
        std::string reasons;
        // The families are in order of preference: the first with this face wins.
        for (const std::string& family : families_) {
            std::string error;
            faces_[face] = FontLocator::Find(family, bold, italic, error);
            if (!faces_[face].empty())
                break;
            reasons += (reasons.empty() ? "" : "; ") + error;
        }
        if (faces_[face].empty())
            Log::Info("No font to draw text with: " + reasons);
    }
    return faces_[face];
}

TTF_Font* FontLibrary::Open(const TextStyle& style) {
    // The clamped size is the key, so 600 and 512 share one font.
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

TTF_Font* FontLibrary::Prepare(const TextStyle& style, std::string_view text) {
    TTF_Font* font = Open(style);
    // Latin text keeps the Latin script's kerning; Thai needs the Thai script's mark placement.
    if (font)
        TTF_SetFontScriptName(font, HasThai(text) ? "Thai" : "Latn");
    return font;
}

float FontLibrary::Width(std::string_view text, const TextStyle& style) {
    TTF_Font* font = Prepare(style, text);
    if (!font || text.empty())
        return 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires.
    scratch_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    return static_cast<float>(w);
}

float FontLibrary::LineHeight(const TextStyle& style) {
    TTF_Font* font = Open(style);
    // Without a font the style's size stands in, so lines still have a height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(style.size);
}

float FontLibrary::Ascent(const TextStyle& style) {
    TTF_Font* font = Open(style);
    return font ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(style.size);
}

}  // namespace engine
