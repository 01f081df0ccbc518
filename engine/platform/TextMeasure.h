#pragma once

#include <string>
#include <vector>

namespace engine {

/// A stretch of text in one style, to be measured.
struct MeasuredSpan {
    std::string text;
    /// Pixels.
    int size = 24;
    bool bold = false, italic = false;
};

/// Text wrapped to a width as the drawing backend wraps it.
struct TextExtent {
    int lines = 0;
    /// Pixels: the widest line, and from the top of the first line to the bottom of the last.
    float width = 0, height = 0;
};

/// Sizes of text with the fonts and line breaking that draw it, so that tools can tell without drawing
/// whether a text fits its box.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    /// Wrapped at spaces, line feeds and Thai word boundaries to lines no wider than width pixels; baseSize
    /// is the size of the text outside its spans' tags (it sets the height of empty lines).
    virtual TextExtent Measure(const std::vector<MeasuredSpan>& spans, int baseSize, float width) = 0;
};

}  // namespace engine
