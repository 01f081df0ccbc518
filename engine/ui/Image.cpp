/*
 * Works out which part of the screen rectangle an image covers and which part of the picture goes
 * there; both widths shrink by the same Fill, so a partly filled image is cut off rather than
 * squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Image::Fill() const {
    return imageType == Type::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
}

Rect Image::DrawRect() const {
    Rect r = ScreenRect();
    if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && r.width > 0 && r.height > 0) {
        float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        // A square picture in 200 x 100 becomes 100 wide and moves right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        }
    }
    // Applied after the fitting, so the fraction is of the fitted picture's width.
    r.width *= Fill();
    return r;
}

Rect Image::UVRect() const {
    Rect r = ScreenRect();
    if (!cover || !sprite || sprite->width <= 0 || sprite->height <= 0 || r.width <= 0 || r.height <= 0)
        return {0, 0, Fill(), 1};
    float ratio =
        (r.width / r.height) / (static_cast<float>(sprite->width) / static_cast<float>(sprite->height));
    // A square picture covering 200 x 100 has ratio 2: the middle half of its height shows, from
    // 0.25 to 0.75.
    if (ratio > 1)
        return {0, (1 - 1 / ratio) / 2, Fill(), 1 / ratio};
    return {(1 - ratio) / 2, 0, ratio * Fill(), 1};
}

namespace {
// The comma expression runs the registration for its effect; the numbers must match Image::Type.
const bool imageTypeNames = (RegisterEnumNames(typeid(Image::Type), {{"Simple", 0}, {"Filled", 1}}), true);
const auto imageType = ReflectGraphic<Image>("Image")
                           .Field("sprite", &Image::sprite)
                           .Field("preserveAspect", &Image::preserveAspect)
                           .Field("cover", &Image::cover)
                           .Field("imageType", &Image::imageType)
                           .Field("fillAmount", &Image::fillAmount);
}  // namespace

}  // namespace engine
