#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun;

/// Cuts rich text into styled runs. It keeps its room from text to text (the runs' strings, the tags left
/// open), so that a text parsed where another was allocates nothing once warm.
class RichTextParser {
  public:
    /// The tags open at a point of the text.
    struct Style {
        int bold = 0;
        int italic = 0;
        std::vector<Color> colors;
        std::vector<float> sizes;
    };

    /// Replaces runs by text's; untagged text has color and fontSize.
    void Parse(std::string_view text, float fontSize, Color color, std::vector<TextRun>& runs);

  private:
    void Append(std::vector<TextRun>& runs, std::string_view piece, float fontSize, Color color);

    Style style_;
    /// Strings of the runs of the last text, the first run's last.
    std::vector<std::string> spare_;
};

}  // namespace engine
