/*
 * Turns spans into the styled text that TextLayout::Build takes and reports the layout's line
 * count and size without drawing.
 */
#include "engine/backend/sdl/FontTextMeasure.h"

namespace engine {

TextExtent FontTextMeasure::Measure(const std::vector<MeasuredSpan>& spans, int baseSize, float width) {
    // Kept as a member, so that its capacity serves the next call.
    styled_.clear();
    for (const MeasuredSpan& span : spans)
        styled_.push_back({span.text, TextStyle{span.size, span.bold, span.italic, {}}});
    TextStyle base;
    base.size = baseSize;
    TextLayout layout = TextLayout::Build(styled_, base, width, true, fonts_, thai_);
    return {static_cast<int>(layout.lines.size()), layout.width, layout.height};
}

}  // namespace engine

engine::TextMeasure* velbrin_make_text_measure() {
    return new engine::FontTextMeasure();
}
