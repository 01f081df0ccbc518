#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Rect Graphic::ScreenRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->ScreenRect() : Rect{};
}

Color Graphic::Tint() const {
    return {tint_.r, tint_.g, tint_.b, tint_.a * groupAlpha_};
}

Color Graphic::DrawColor() const {
    Color t = Tint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

}  // namespace engine
