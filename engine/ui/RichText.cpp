/*
 * Caches the styled runs of a text: Runs compares text, font size and colour with those of the
 * last parse and parses again only on a difference. The static Parse uses a parser of its own and
 * touches no cache.
 */
#include "engine/ui/RichText.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

namespace engine {

RichText::RichText() : Graphic(Kind::RichText) {
    color = {0.196f, 0.196f, 0.196f, 1};
}

std::vector<TextRun> RichText::Parse(std::string_view text, float fontSize, Color color) {
    std::vector<TextRun> runs;
    RichTextParser().Parse(text, fontSize, color, runs);
    return runs;
}

const std::vector<TextRun>& RichText::Runs() const {
    // The parsed_ flag covers the first call, when the remembered values are mere defaults.
    if (!parsed_ || parsedText_ != text || parsedSize_ != fontSize || parsedColor_ != color) {
        parser_.Parse(text, fontSize, color, runs_);
        parsedText_ = text;
        parsedSize_ = fontSize;
        parsedColor_ = color;
        parsed_ = true;
    }
    // The reference is to the cache itself, so a later call that parses again changes what the
    // caller holds.
    return runs_;
}

namespace {
const auto richTextType = ReflectGraphic<RichText>("RichText")
                              .Field("text", &RichText::text)
                              .Field("fontSize", &RichText::fontSize)
                              .Field("alignment", &RichText::alignment)
                              .Field("wrap", &RichText::wrap);
}  // namespace

}  // namespace engine
