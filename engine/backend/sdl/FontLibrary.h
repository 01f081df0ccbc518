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
/// is shaped by HarfBuzz with the Thai script, so that vowel and tone marks stack right.
class FontLibrary : public TextMetrics {
  public:
    /// Families in order of preference; the first one installed is used.
    explicit FontLibrary(std::vector<std::string> families = {"Waree", "Garuda", "DejaVu Sans"});
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The font for a style, set up to shape this text; null when no font could be opened (logged once).
    TTF_Font* Prepare(const TextStyle& style, std::string_view text);

    float Width(std::string_view text, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    float Ascent(const TextStyle& style) override;

  private:
    TTF_Font* Open(const TextStyle& style);
    const std::filesystem::path& FaceFile(bool bold, bool italic);

    std::vector<std::string> families_;
    std::array<std::filesystem::path, 4> faces_;
    std::array<bool, 4> searched_{};
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
    std::string scratch_;
};

}  // namespace engine
