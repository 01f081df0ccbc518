/*
 * Drives the alpha of a picture and its shadow together, at once or over time. Show and Hide set
 * both through SetImagesAlpha, while FadeIn and FadeOut go through Fade, which starts one sprite
 * fade per renderer on the same interpolator. The picture's renderer is looked up on load, so
 * pictures and alphas are set after that.
 */
#include "game/puzzle/view/GalleryItemView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/view/AnimationHelper.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

// Finds its renderer before the gallery above it hands out pictures in its own load call.
constexpr int kBeforeGallery = -10;

const auto registered = engine::Reflect<GalleryItemView>("GalleryItemView")
                            .Field("renderer", &GalleryItemView::renderer)
                            .Field("Interpolator", &GalleryItemView::Interpolator)
                            .Field("shadowRenderer", &GalleryItemView::shadowRenderer)
                            .Method("Show", &GalleryItemView::Show)
                            .Method("Hide", &GalleryItemView::Hide)
                            .Method("SetImagesAlpha", &GalleryItemView::SetImagesAlpha)
                            .Order(kBeforeGallery);

}  // namespace

void GalleryItemView::OnLoad() {
    renderer = GetComponent<engine::SpriteRenderer>();
}

void GalleryItemView::FadeIn(float duration, const engine::AnimationCurve& curve) {
    Fade(0, 1, duration, curve);
}

void GalleryItemView::FadeOut(float duration, const engine::AnimationCurve& curve) {
    Fade(1, 0, duration, curve);
}

// Both ends come from the caller and are not read from the renderers, so a fade-in of a
// half-visible view is started from 0 again. Interpolator must be set by then.
void GalleryItemView::Fade(float from, float to, float duration, const engine::AnimationCurve& curve) {
    AnimationHelper::SpriteFade(*Interpolator, *renderer, from, to, duration, curve);
    AnimationHelper::SpriteFade(*Interpolator, *shadowRenderer, from, to, duration, curve);
}

void GalleryItemView::SetImagesAlpha(float alpha) {
    renderer->color.a = alpha;
    shadowRenderer->color.a = alpha;
}
