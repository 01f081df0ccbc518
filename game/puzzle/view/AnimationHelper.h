#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Delegate.h"
#include "engine/render/Fwd.h"

class Interpolator;

/// Ready-made interpolations for sprites, and the shared straight-line curve.
class AnimationHelper {
  public:
    /// Returns its argument on 0..1, 0 before and 1 after; built on first use, never changed.
    static const engine::AnimationCurve& LinearCurve();

    /// Fades the renderer's tint alpha, keeping its colour. Every call makes a new interpolation: fades never
    /// replace one another. duration in seconds; curve not owned.
    static void SpriteFade(Interpolator& interpolator, engine::SpriteRenderer& renderer, float startAlpha,
                           float endAlpha, float duration, const engine::AnimationCurve& curve,
                           engine::Delegate<void()> onEnded = {});
};
