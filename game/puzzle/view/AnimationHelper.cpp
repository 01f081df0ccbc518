/*
 * Supplies a shared linear curve and an alpha fade that runs on the caller's interpolator.
 */
#include "game/puzzle/view/AnimationHelper.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/view/Interpolator.h"

const engine::AnimationCurve& AnimationHelper::LinearCurve() {
    // Static, so the returned reference stays valid for interpolations that refer to the curve
    // without owning it.
    static const engine::AnimationCurve curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    return curve;
}

void AnimationHelper::SpriteFade(Interpolator& interpolator, engine::SpriteRenderer& renderer,
                                 float startAlpha, float endAlpha, float duration,
                                 const engine::AnimationCurve& curve, engine::Delegate<void()> onEnded) {
    auto setAlpha = InterpolationData<float>::Callback::Closure(
        [target = engine::Ref<engine::SpriteRenderer>(&renderer)](float alpha) {
            // The Ref is looked up at every step, so a fade whose renderer no longer resolves does
            // nothing instead of writing through a stale pointer.
            if (engine::SpriteRenderer* r = target.Get())
                r->color.a = alpha;
        });
    interpolator.Interpolate(
        InterpolationData<float>(setAlpha, startAlpha, endAlpha, duration, curve, onEnded));
}
