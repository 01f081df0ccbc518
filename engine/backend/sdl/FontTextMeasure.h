#pragma once

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/ThaiWordBreaker.h"
#include "engine/platform/TextMeasure.h"

namespace engine {

/// Measures with the game's fonts and the painter's layout.
class FontTextMeasure : public TextMeasure {
  public:
    TextExtent Measure(const std::vector<MeasuredSpan>& spans, int baseSize, float width) override;

  private:
    FontLibrary fonts_;
    ThaiWordBreaker thai_;
    std::vector<StyledText> styled_;
};

}  // namespace engine

/// The entry point that engine::LoadTextMeasure looks up in this library.
extern "C" engine::TextMeasure* velbrin_make_text_measure();
