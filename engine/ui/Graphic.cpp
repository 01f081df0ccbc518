/*
 * Registers a graphic with the canvas widgets while it is enabled, and gives its rectangle and
 * tinted colour for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    RectTransform* rect = rect_.Get();
    // A missing RectTransform is looked for again on each call, so one added later is found.
    if (!rect) {
        rect = GetComponent<RectTransform>();
        rect_ = rect;
    }
    return rect;
}

void Graphic::OnEnable() {
    GetServices().GetUI().Widgets().Add(*this);
}

void Graphic::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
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
