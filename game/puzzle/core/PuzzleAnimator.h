#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Interpolator;
class Puzzle;
class PuzzleOrderController;

/// Moves, turns and fades its piece through the board's interpolator, and owns the piece's interactability:
/// the collider is off for the length of every move and turn. Per piece at most one move and one turn run;
/// a newer request replaces the older.
class PuzzleAnimator : public engine::Behaviour {
  public:
    /// Curve of every move.
    engine::AnimationCurve moveCurve;
    /// Seconds per quarter turn.
    float rotateDuration = 0.25f;
    /// Seconds per shadow fade.
    float shadowFadeDuration = 0.15f;
    engine::Ref<::Interpolator> Interpolator;
    engine::Ref<PuzzleOrderController> OrderController;
    engine::Ref<Puzzle> puzzle;

    void OnLoad() override;

    /// Glides to a world destination over duration seconds after initialDelay seconds, starting from where
    /// the piece is now; the piece is non-interactable at once, and again interactable at the end only if
    /// makeInteractable.
    void MoveTo(engine::Vec3 destination, float duration, float initialDelay, bool makeInteractable);
    /// A quarter turn clockwise; the new orientation counts at once and the piece comes to the top.
    void Rotate();
    void ShowShadow() { SetShadowAlpha(0, 1); }
    void HideShadow() { SetShadowAlpha(1, 0); }

    void SetShadowAlpha(float startAlpha, float endAlpha);
    void SetInteractable(bool status);
    void MakeInteractable() { SetInteractable(true); }
    /// Moves the body at the next physics step; z is ignored.
    void ChangePosition(engine::Vec3 newPosition);
    /// Euler angles in degrees.
    void ChangeRotation(engine::Vec3 rotation);

  private:
    engine::Routine MoveRoutine(engine::Vec3 destination, float duration, float initialDelay,
                                bool makeInteractable);
};
