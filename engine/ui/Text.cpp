/*
 * Gives text its default dark grey, converts its font size to screen pixels and registers its
 * fields and style names for scenes.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : Graphic(Kind::Text) {
    color = {0.196f, 0.196f, 0.196f, 1};
}

float Text::PixelFontSize() const {
    const RectTransform* rt = GetRectTransform();
    // A size of 14 at a pixel scale of 2 gives 28; without a RectTransform the size is used
    // unscaled.
    return fontSize * (rt ? rt->PixelScale() : 1.0f);
}

namespace {
// The comma expression runs the registration during static initialisation and leaves true as the
// constant's value.
const bool fontStyleNames =
    (RegisterEnumNames(typeid(FontStyle), {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}}),
     true);
const auto textType = ReflectGraphic<Text>("Text")
                          .Field("text", &Text::text)
                          .Field("fontSize", &Text::fontSize)
                          .Field("alignment", &Text::alignment)
                          .Field("fontStyle", &Text::fontStyle)
                          .Field("wrap", &Text::wrap)
                          .Field("clip", &Text::clip)
                          .Field("bestFit", &Text::bestFit)
                          .Field("minFontSize", &Text::minFontSize);
}  // namespace

}  // namespace engine
