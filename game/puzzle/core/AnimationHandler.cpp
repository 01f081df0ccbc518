/*
 * Turns the phases of a drag into glides of the piece. The pick-up point is kept at the start;
 * after the release, OnDrop handles a piece beside every slot, while OnSuccess and OnFailure
 * handle one judged against a slot. All three leave the movement to the piece's animator, after
 * the same short pause.
 */
#include "game/puzzle/core/AnimationHandler.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleAnimator.h"
#include "game/puzzle/core/PuzzlePositionRandomizer.h"
#include "game/puzzle/core/Slot.h"

namespace {

const auto registered = engine::Reflect<AnimationHandler>("AnimationHandler")
                            .Field("snapToGridDuration", &AnimationHandler::snapToGridDuration)
                            .Field("returnDuration", &AnimationHandler::returnDuration)
                            .Field("randomizer", &AnimationHandler::randomizer)
                            .Field("overlappedSlots", &AnimationHandler::overlappedSlots);

// The pause before a dropped piece glides, so that the player sees where it was let go.
constexpr float kGlideDelay = 0.15f;

}  // namespace

void AnimationHandler::OnBeginDrag(Puzzle& puzzle) {
    pickedUpAt_ = puzzle.GetTransform().Position();
}

void AnimationHandler::OnDrop(Puzzle& puzzle) {
    // Over at least one slot the glide is left to OnSuccess or OnFailure, so that one release does
    // not start two; without a slot list nothing moves here.
    if (!overlappedSlots || overlappedSlots->Count() > 0)
        return;
    engine::Vec3 at = puzzle.GetTransform().Position();
    engine::Vec3 rest = randomizer->GetRestingPlace(puzzle, at);
    // Compares x and y but not z: a resting place equal to the drop point leaves the piece there
    // without a glide.
    if (rest.x != at.x || rest.y != at.y)
        puzzle.Animator->MoveTo(rest, returnDuration, kGlideDelay, true);
}

void AnimationHandler::OnSuccess(Puzzle& puzzle, Slot& slot) {
    puzzle.Animator->MoveTo(slot.GetTransform().Position(), snapToGridDuration, kGlideDelay, false);
    puzzle.SetEnabled(false);
    puzzle.Collider->SetEnabled(false);
}

void AnimationHandler::OnFailure(Puzzle& puzzle, Slot&) {
    puzzle.Animator->MoveTo(randomizer->GetPositionFor(puzzle, pickedUpAt_), returnDuration, kGlideDelay,
                            true);
}
