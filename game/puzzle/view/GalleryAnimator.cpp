/*
 * Animates a change of picture: the scroll content glides to its new place while the old view
 * fades out and the new one fades in. Both slide methods expect the gallery's Position and view
 * holder to be updated already. The collider is off from the start of a slide until the
 * interpolation's end callback turns it on again.
 */
#include "game/puzzle/view/GalleryAnimator.h"

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/CallbackCodecs.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/GalleryItemView.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<GalleryAnimator>("GalleryAnimator")
                            .Field("gallery", &GalleryAnimator::gallery)
                            .Field("scroll", &GalleryAnimator::scroll)
                            .Field("interpolator", &GalleryAnimator::interpolator)
                            .Field("slideCurve", &GalleryAnimator::slideCurve)
                            .Field("slideDuration", &GalleryAnimator::slideDuration)
                            .Field("fadeCurve", &GalleryAnimator::fadeCurve)
                            .Field("fadeDuration", &GalleryAnimator::fadeDuration)
                            .Field("collider", &GalleryAnimator::collider)
                            .Field("slide", &GalleryAnimator::slide)
                            .Field("enableCollider", &GalleryAnimator::enableCollider);

}  // namespace

void GalleryAnimator::OnLoad() {
    gallery = GetComponent<Gallery>();
    collider = GetComponent<engine::Collider2D>();
    // Bound once at load and passed to every slide, so successive slides use the same callbacks.
    slide = engine::Delegate<void(engine::Vec3)>::Bind<&GalleryAnimator::Slide>(this);
    enableCollider = engine::Delegate<void()>::Bind<&GalleryAnimator::EnableCollider>(this);
}

void GalleryAnimator::SlideLeft() {
    AnimateSlide();
    // The views have already been shifted when this runs, so the picture just left is in the left
    // place and the new one is current.
    gallery->ViewHolder->Left->FadeOut(fadeDuration, fadeCurve);
    gallery->ViewHolder->Current->FadeIn(fadeDuration, fadeCurve);
}

void GalleryAnimator::SlideRight() {
    AnimateSlide();
    // Mirror case: going back puts the picture just left in the right place.
    gallery->ViewHolder->Right->FadeOut(fadeDuration, fadeCurve);
    gallery->ViewHolder->Current->FadeIn(fadeDuration, fadeCurve);
}

void GalleryAnimator::AnimateSlide() {
    // Switched off before the interpolation is started, so that the end callback has the last word
    // on the collider.
    collider->SetEnabled(false);
    // The content moves against the position: an offset of 4.5 at position 2 gives an x of -9.
    engine::Vec3 target{-gallery->Offset * static_cast<float>(gallery->Position), 0, 0};
    // Starts from where the content is now and not from the previous picture's place, so there is
    // no jump if it is not at rest.
    interpolator->Interpolate(InterpolationData<engine::Vec3>(
        slide, scroll->GetTransform().localPosition, target, slideDuration, slideCurve, enableCollider));
}

// Step callback of the slide; it sets the whole local position, and the target has y and z at 0.
void GalleryAnimator::Slide(engine::Vec3 position) {
    scroll->GetTransform().localPosition = position;
}

// End callback of the slide, and the only place here that turns the collider back on.
void GalleryAnimator::EnableCollider() {
    collider->SetEnabled(true);
}
