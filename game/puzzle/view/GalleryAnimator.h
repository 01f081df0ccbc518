#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

class Gallery;
class Interpolator;

/// Slides the gallery's scroll content to the current picture and cross-fades the pictures. The collider
/// that takes the drags is off while a slide runs.
class GalleryAnimator : public engine::Behaviour {
  public:
    engine::Ref<::Gallery> gallery;
    /// The scroll content: the gallery object's first child.
    engine::Ref<engine::SceneObject> scroll;
    engine::Ref<Interpolator> interpolator;
    engine::AnimationCurve slideCurve;
    /// Seconds.
    float slideDuration = 0.35f;
    engine::AnimationCurve fadeCurve;
    /// Seconds.
    float fadeDuration = 0.35f;
    engine::Ref<engine::Collider2D> collider;
    /// Made once, so that a new slide replaces the running one.
    engine::Delegate<void(engine::Vec3)> slide;
    engine::Delegate<void()> enableCollider;

    void OnLoad() override;

    void SlideLeft();
    void SlideRight();

  private:
    void AnimateSlide();
    void Slide(engine::Vec3 position);
    void EnableCollider();
};
