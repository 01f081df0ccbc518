#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Plain text in a rectangle.
class Text : public Graphic {
  public:
    Text();

    /// UTF-8.
    std::string text;
    /// Reference pixels; the canvas scales it.
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    /// Breaks lines to fit the rectangle's width (Thai at word boundaries); off, only line breaks do.
    bool wrap = true;
    /// Shows only what lies inside its rectangle: lines (or, unwrapped, letters) beyond it are cut off.
    bool clip = false;
    /// Shrinks the font, down to minFontSize, until all of the text fits its rectangle.
    bool bestFit = false;
    /// Reference pixels, as fontSize.
    float minFontSize = 10;

    /// Screen pixels, as of the last layout.
    float PixelFontSize() const;
};

}  // namespace engine
