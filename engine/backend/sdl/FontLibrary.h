#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "engine/backend/sdl/TextLayout.h"

namespace engine {

/// The game's fonts by size and style, opened once each. Waree and Garuda hold Latin and Thai letters; Thai
/// is shaped by HarfBuzz with the Thai script, so that vowel and tone marks stack right. A letter that the
/// game's font lacks and the colour emoji font holds is drawn with that one, scaled to the line.
class FontLibrary : public TextMetrics {
  public:
    /// A stretch of text drawn with one font.
    struct Piece {
        std::string_view text;
        TTF_Font* font = nullptr;
        /// What the font's pictures are scaled by: 1 for the game's font, less for the emoji font's
        /// fixed-size pictures.
        float scale = 1;
    };

    /// Families in order of preference; the first one installed is used.
    explicit FontLibrary(std::vector<std::string> families = {"Waree", "Garuda", "DejaVu Sans"});
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font for a style, set up to shape this text; null when no font could be opened (logged once).
    TTF_Font* Prepare(const TextStyle& style, std::string_view text);

    /// The text cut where it changes between the game's font and the emoji font; one piece for most texts.
    /// The pieces refer to text.
    const std::vector<Piece>& Pieces(const TextStyle& style, std::string_view text);

    float Width(std::string_view text, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    float Ascent(const TextStyle& style) override;

  private:
    TTF_Font* Open(const TextStyle& style);
    /// Null where the emoji font is not installed (logged once).
    TTF_Font* Emoji();
    const std::filesystem::path& FaceFile(bool bold, bool italic);

    std::vector<std::string> families_;
    std::array<std::filesystem::path, 4> faces_;
    std::array<bool, 4> searched_{};
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::string scratch_;
    TTF_Font* emoji_ = nullptr;
    bool emojiSearched_ = false;
    std::vector<Piece> pieces_;
};

}  // namespace engine
