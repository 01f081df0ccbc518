/*
 * Adds up unscaled frame time and turns it into the veil's alpha, so slowed or paused game time
 * does not hold up the fade.
 */
#include "game/puzzle/view/FadeIn.h"

#include <algorithm>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Image.h"

namespace {

const auto registered =
    engine::Reflect<FadeIn>("FadeIn").Field("veil", &FadeIn::veil).Field("duration", &FadeIn::duration);

}  // namespace

void FadeIn::OnUpdate() {
    elapsed_ += GetServices().GetClock().unscaledDeltaTime;
    // A duration of zero or less counts as finished at once, which avoids the division; with 0.3,
    // an elapsed 0.15 gives an alpha of 0.5.
    float t = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1;
    veil->color.a = 1 - t;
    if (t >= 1)
        veil->Owner().SetActive(false);
}
