/*
 * Plays one-shot sounds for piece events and shakes a wrongly dropped piece. OnFailure remembers
 * the piece and its resting angle, then the interpolator feeds angles to Shake until EndShake
 * restores that angle and forgets the piece. Only one piece is remembered at a time. A missing
 * audio source or clip simply means silence.
 */
#include "game/puzzle/core/PuzzleSounds.h"

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<PuzzleSounds>("PuzzleSounds")
                            .Field("audio", &PuzzleSounds::audio)
                            .Field("pickUp", &PuzzleSounds::pickUp)
                            .Field("turn", &PuzzleSounds::turn)
                            .Field("wrong", &PuzzleSounds::wrong)
                            .Field("interpolator", &PuzzleSounds::interpolator)
                            .Field("shakeAngle", &PuzzleSounds::shakeAngle)
                            .Field("shakeDuration", &PuzzleSounds::shakeDuration)
                            .Field("shakeCurve", &PuzzleSounds::shakeCurve)
                            .Method("PlayTurn", &PuzzleSounds::PlayTurn);

}  // namespace

void PuzzleSounds::OnBeginDrag(Puzzle&) {
    Play(pickUp);
}

void PuzzleSounds::OnFailure(Puzzle& puzzle, Slot&) {
    Play(wrong);
    // Returns a piece that is still shaking to its resting angle first; otherwise a second failure
    // of the same piece would record a tilted angle as its rest.
    EndShake();
    shaken_ = &puzzle;
    shakenAngle_ = puzzle.GetTransform().LocalEulerAngles().z;
    interpolator->Interpolate(InterpolationData<float>(
        InterpolationData<float>::Callback::Bind<&PuzzleSounds::Shake>(this), 0, shakeAngle, shakeDuration,
        shakeCurve, InterpolationData<float>::EndCallback::Bind<&PuzzleSounds::EndShake>(this)));
}

void PuzzleSounds::PlayTurn() {
    Play(turn);
}

void PuzzleSounds::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audio && clip)
        audio->PlayOneShot(clip);
}

void PuzzleSounds::Shake(float angle) {
    Puzzle* p = shaken_.Get();
    // Once EndShake has cleared the reference, a further call has nothing to turn.
    if (!p)
        return;
    engine::Vec3 e = p->GetTransform().LocalEulerAngles();
    // Added to the stored angle, not the current one, so steps do not pile up: at rest 270, an
    // angle of 4 gives 274.
    e.z = shakenAngle_ + angle;
    p->GetTransform().SetLocalEulerAngles(e);
}

void PuzzleSounds::EndShake() {
    if (Puzzle* p = shaken_.Get()) {
        engine::Vec3 e = p->GetTransform().LocalEulerAngles();
        e.z = shakenAngle_;
        p->GetTransform().SetLocalEulerAngles(e);
    }
    shaken_.Reset();
}
