/*
 * Plays the reward sequence as a routine started by the game-over event. The routine waits for the
 * last piece, starts the sound and the shine, and waits again before it raises onCelebrated. The
 * shine runs on the interpolator beside the routine, as a movement along x and two fades chained
 * by an end callback. With the default times the closing event comes about 0.45 + 0.8 + 0.5 = 1.75
 * seconds after the start.
 */
#include "game/puzzle/view/Celebration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/view/AnimationHelper.h"
#include "game/puzzle/view/Interpolator.h"
#include "game/puzzle/view/Yielder.h"

namespace {

const auto registered = engine::Reflect<Celebration>("Celebration")
                            .Field("onGameOver", &Celebration::onGameOver)
                            .Field("onCelebrated", &Celebration::onCelebrated)
                            .Field("interpolator", &Celebration::interpolator)
                            .Field("shine", &Celebration::shine)
                            .Field("sweepFrom", &Celebration::sweepFrom)
                            .Field("sweepTo", &Celebration::sweepTo)
                            .Field("audio", &Celebration::audio)
                            .Field("clip", &Celebration::clip)
                            .Field("landDelay", &Celebration::landDelay)
                            .Field("sweepDuration", &Celebration::sweepDuration)
                            .Field("holdDuration", &Celebration::holdDuration)
                            .Method("Celebrate", &Celebration::Celebrate);

}  // namespace

// Used for both adding and removing the listener, so the two calls describe the same binding.
NativeEvent<>::Handler Celebration::Handler() {
    return NativeEvent<>::Handler::Bind<&Celebration::Celebrate>(this);
}

void Celebration::OnLoad() {
    onGameOver->AddListener(Handler());
}

void Celebration::OnDestroy() {
    onGameOver->RemoveListener(Handler());
}

void Celebration::Celebrate() {
    // The sequence runs on in the routine after this returns; a second call would start a second
    // run beside the first.
    StartRoutine(Run());
}

engine::Routine Celebration::Run() {
    co_await Yielder::WaitForSeconds(landDelay);
    if (audio && clip) {
        audio->clip = clip;
        audio->Play();
    }
    if (shine) {
        // The fade-in takes half the sweep and its end callback starts the fade-out for the other
        // half, 0.4 seconds each by default, so the shine is brightest midway.
        AnimationHelper::SpriteFade(
            *interpolator, *shine, 0, 1, sweepDuration * 0.5f, AnimationHelper::LinearCurve(),
            InterpolationData<float>::EndCallback::Bind<&Celebration::FadeShineOut>(this));
        // Starts together with the fade-in and lasts for both fades.
        interpolator->Interpolate(
            InterpolationData<float>(InterpolationData<float>::Callback::Bind<&Celebration::SetShineX>(this),
                                     sweepFrom, sweepTo, sweepDuration, AnimationHelper::LinearCurve()));
    }
    // Timed by the durations and not by the end of the interpolations, so the event is raised
    // after the same wait when there is no shine.
    co_await Yielder::WaitForSeconds(sweepDuration + holdDuration);
    onCelebrated->Invoke();
}

// Runs only as the end callback of the fade-in, which is started only when shine is set.
void Celebration::FadeShineOut() {
    AnimationHelper::SpriteFade(*interpolator, *shine, 1, 0, sweepDuration * 0.5f,
                                AnimationHelper::LinearCurve());
}

void Celebration::SetShineX(float x) {
    shine->Owner().GetTransform().localPosition.x = x;
}
