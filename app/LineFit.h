#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/TextMeasure.h"

namespace toolkit {
class Flowchart;
class StringTable;
}  // namespace toolkit

/// Where the game shows a kind of text: the rectangle's size in pixels at the design resolution and the font
/// size.
struct TextRoom {
    float width = 0, height = 0;
    int fontSize = 0;
};

/// Whether each say line and choice of a chapter, in each language, fits the box that shows it: the dialogue
/// box's story text and the choice button's label, measured with the fonts and wrapping that draw them.
class LineFit {
  public:
    /// The name length that lines are written to leave room for: each reference to a variable in a line is
    /// measured as a name that long. The fields take names of any length and keep them whole.
    static constexpr int kLongestName = 24;

    /// Rooms from the toolkit's dialogue templates under content; error says why when one cannot be read.
    LineFit(const std::filesystem::path& content, std::unique_ptr<engine::TextMeasure> measure,
            std::string& error);

    /// {"language id: N lines over", ...} for the texts that do not fit.
    nlohmann::json Overflows(const toolkit::Flowchart& f, const toolkit::StringTable& table);

    /// Lines of text beyond what the room holds; 0 when it fits.
    int LinesOver(const std::string& text, const TextRoom& room);

  private:
    std::unique_ptr<engine::TextMeasure> measure_;
    TextRoom say_, choice_;
};
