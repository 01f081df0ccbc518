/*
 * Turns requests to move, turn or fade a piece into interpolations, which call back ChangePosition
 * or ChangeRotation with the values in between. Moves and turns switch the collider off first; a
 * turn, and a move that asks for it, pass MakeInteractable as the end callback to switch it on
 * again. The interpolator and the order controller must be set before the first turn, while the
 * piece itself is found at load.
 */
#include "game/puzzle/core/PuzzleAnimator.h"

#include <cmath>

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleOrderController.h"
#include "game/puzzle/view/AnimationHelper.h"
#include "game/puzzle/view/Interpolator.h"
#include "game/puzzle/view/Yielder.h"

namespace {

const auto registered = engine::Reflect<PuzzleAnimator>("PuzzleAnimator")
                            .Field("moveCurve", &PuzzleAnimator::moveCurve)
                            .Field("rotateDuration", &PuzzleAnimator::rotateDuration)
                            .Field("shadowFadeDuration", &PuzzleAnimator::shadowFadeDuration)
                            .Field("Interpolator", &PuzzleAnimator::Interpolator)
                            .Field("OrderController", &PuzzleAnimator::OrderController)
                            .Field("puzzle", &PuzzleAnimator::puzzle)
                            .Method("Rotate", &PuzzleAnimator::Rotate)
                            .Method("ShowShadow", &PuzzleAnimator::ShowShadow)
                            .Method("HideShadow", &PuzzleAnimator::HideShadow)
                            .Method("SetInteractable", &PuzzleAnimator::SetInteractable)
                            .Method("MakeInteractable", &PuzzleAnimator::MakeInteractable);

// Brings an angle into 0 up to but not including 360: -90 becomes 270 and 450 becomes 90.
float Normalized(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0)
        d += 360.0f;
    // A tiny negative remainder such as -0.000001 plus 360 rounds to 360 in a float, so that case
    // is mapped to 0.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

void PuzzleAnimator::OnLoad() {
    puzzle = GetComponent<Puzzle>();
}

void PuzzleAnimator::MoveTo(engine::Vec3 destination, float duration, float initialDelay,
                            bool makeInteractable) {
    // Done before the routine starts, so the piece cannot be grabbed during initialDelay either.
    SetInteractable(false);
    StartRoutine(MoveRoutine(destination, duration, initialDelay, makeInteractable));
}

engine::Routine PuzzleAnimator::MoveRoutine(engine::Vec3 destination, float duration, float initialDelay,
                                            bool makeInteractable) {
    // Read before the wait: the glide begins from this point even if the piece shifts during
    // initialDelay.
    engine::Vec3 origin = GetTransform().Position();
    co_await Yielder::WaitForSeconds(initialDelay);
    // Stays empty when makeInteractable is false; the collider then remains off after the glide
    // until another call enables it.
    InterpolationData<engine::Vec3>::EndCallback onEnded;
    if (makeInteractable)
        onEnded = InterpolationData<engine::Vec3>::EndCallback::Bind<&PuzzleAnimator::MakeInteractable>(this);
    Interpolator->Interpolate(InterpolationData<engine::Vec3>(
        InterpolationData<engine::Vec3>::Callback::Bind<&PuzzleAnimator::ChangePosition>(this), origin,
        destination, duration, moveCurve, onEnded));
}

void PuzzleAnimator::Rotate() {
    SetInteractable(false);
    // Wraps from 3 to 0, which keeps Rotation within 0..3.
    puzzle->Rotation = (puzzle->Rotation + 1) % 4;
    engine::Vec3 e = GetTransform().EulerAngles();
    engine::Vec3 start{Normalized(e.x), Normalized(e.y), Normalized(e.z)};
    // The end is deliberately not normalized: a turn from 0 runs to -90, a quarter clockwise,
    // whereas an end of 270 would spin the piece three quarters the other way.
    engine::Vec3 end{start.x, start.y, start.z - 90.0f};
    Interpolator->Interpolate(InterpolationData<engine::Vec3>(
        InterpolationData<engine::Vec3>::Callback::Bind<&PuzzleAnimator::ChangeRotation>(this), start, end,
        rotateDuration, AnimationHelper::LinearCurve(),
        InterpolationData<engine::Vec3>::EndCallback::Bind<&PuzzleAnimator::MakeInteractable>(this)));
    OrderController->MoveToTop(*puzzle);
}

void PuzzleAnimator::SetShadowAlpha(float startAlpha, float endAlpha) {
    AnimationHelper::SpriteFade(*Interpolator, *puzzle->Shadow, startAlpha, endAlpha, shadowFadeDuration,
                                AnimationHelper::LinearCurve());
}

void PuzzleAnimator::SetInteractable(bool status) {
    puzzle->Collider->SetEnabled(status);
}

void PuzzleAnimator::ChangePosition(engine::Vec3 newPosition) {
    puzzle->Body->MovePosition({newPosition.x, newPosition.y});
}

void PuzzleAnimator::ChangeRotation(engine::Vec3 rotation) {
    GetTransform().SetEulerAngles(rotation);
}
