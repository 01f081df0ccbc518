#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ThaiWordBreaker;

/// How a stretch of text looks.
struct TextStyle {
    /// Pixels.
    int size = 24;
    bool bold = false, italic = false;
    Color color;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledText {
    std::string text;
    TextStyle style;
    friend bool operator==(const StyledText&, const StyledText&) = default;
};

/// Sizes of text as the fonts draw it, in pixels.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual float Width(std::string_view text, const TextStyle& style) = 0;
    /// From one baseline to the next.
    virtual float LineHeight(const TextStyle& style) = 0;
    /// From the top of a line to its baseline.
    virtual float Ascent(const TextStyle& style) = 0;
};

/// Text placed in lines: positions in pixels from the block's upper left corner, y downwards.
struct TextLayout {
    struct Run {
        std::string text;
        TextStyle style;
        /// Byte offset of the run in the joined text of all spans.
        size_t begin = 0;
        float x = 0, width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        /// Byte offsets of the line's letters in the joined text, without its trailing spaces.
        size_t begin = 0, end = 0;
        float top = 0, width = 0, ascent = 0, height = 0;
    };
    std::vector<Line> lines;
    float width = 0, height = 0;

    /// Lines no wider than maxWidth when wrapping, broken at spaces, line feeds and Thai word boundaries; a
    /// word wider than a line is broken between letters, never between a letter and its marks.
    static TextLayout Build(std::span<const StyledText> spans, const TextStyle& base, float maxWidth,
                            bool wrap, TextMetrics& metrics, ThaiWordBreaker& thai);

    /// Whether the block lies within a box of that size.
    bool FitsIn(Vec2 size) const;
    /// The largest size from smallest to largest for which fits(size) holds, or smallest where none does;
    /// fits must hold for every size below one for which it holds.
    template <class Fits>
    static int FitSize(int smallest, int largest, Fits fits) {
        // Most texts fit as they are: one layout.
        if (fits(largest))
            return largest;
        --largest;
        while (smallest < largest) {
            int middle = smallest + (largest - smallest + 1) / 2;
            if (fits(middle))
                smallest = middle;
            else
                largest = middle - 1;
        }
        return smallest;
    }

    /// Where a caret before byte offset index stands: x from the block's left, and the line it is on.
    std::pair<float, size_t> CaretAt(size_t index, TextMetrics& metrics) const;
};

}  // namespace engine
