#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A stretch of rich text in one style.
struct TextRun {
    /// UTF-8, line breaks included.
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color;
    /// Reference pixels.
    float size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Text with style tags: <b>, <i>, <color=#rrggbb> (or #rrggbbaa) and <size=N> (reference pixels, or N%
/// of the font size) style what lies between them and their closing tag. A tag that is not understood, or
/// a closing tag without its opening one, is shown as written.
class RichText : public Graphic {
  public:
    RichText();

    /// UTF-8 with tags.
    std::string text;
    /// Reference pixels; the canvas scales it.
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines to fit the rectangle's width (Thai at word boundaries); off, only line breaks do.
    bool wrap = true;

    /// The text cut into styled runs, in order; untagged text has color and fontSize. Parsed again only
    /// when text, color or fontSize change.
    const std::vector<TextRun>& Runs() const;

    static std::vector<TextRun> Parse(std::string_view text, float fontSize, Color color);

  private:
    mutable RichTextParser parser_;
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable float parsedSize_ = 0;
    mutable Color parsedColor_;
    mutable bool parsed_ = false;
};

}  // namespace engine
