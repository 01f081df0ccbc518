#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

class Interpolator;

/// One of the gallery's three views: a picture and its shadow.
class GalleryItemView : public engine::Behaviour {
  public:
    /// The picture's renderer, found on this object when loaded.
    engine::Ref<engine::SpriteRenderer> renderer;
    /// Handed over by the gallery when it loads.
    engine::Ref<::Interpolator> Interpolator;
    engine::Ref<engine::SpriteRenderer> shadowRenderer;

    engine::SpriteRenderer& Renderer() const { return *renderer; }
    void SetImage(std::shared_ptr<engine::Sprite> image) { renderer->sprite = std::move(image); }

    void OnLoad() override;

    /// Picture and shadow from alpha 0 to 1 over duration seconds.
    void FadeIn(float duration, const engine::AnimationCurve& curve);
    /// Picture and shadow from alpha 1 to 0 over duration seconds.
    void FadeOut(float duration, const engine::AnimationCurve& curve);
    void Show() { SetImagesAlpha(1); }
    void Hide() { SetImagesAlpha(0); }
    /// Sets the tint alpha of picture and shadow, keeping their colours.
    void SetImagesAlpha(float alpha);

  private:
    void Fade(float from, float to, float duration, const engine::AnimationCurve& curve);
};
