#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"
#include "game/puzzle/core/IMatchFailureListener.h"

class Interpolator;
class Puzzle;

/// The board's small feedback: a pop when a piece is picked up, a click when it turns, and for a wrong drop
/// a low note and a short shake of the piece before it goes back.
class PuzzleSounds : public engine::Behaviour, public IBeginDragListener, public IMatchFailureListener {
  public:
    engine::Ref<engine::AudioSource> audio;
    std::shared_ptr<engine::AudioClip> pickUp;
    std::shared_ptr<engine::AudioClip> turn;
    std::shared_ptr<engine::AudioClip> wrong;
    engine::Ref<::Interpolator> interpolator;
    /// Degrees of the shake at the curve's value 1.
    float shakeAngle = 8;
    /// Seconds; within the pause before the piece glides back.
    float shakeDuration = 0.15f;
    /// The shake over time 0..1, in shares of shakeAngle; the piece stands as before once it ends.
    engine::AnimationCurve shakeCurve;

    using engine::Behaviour::OnBeginDrag;
    void OnBeginDrag(Puzzle& puzzle) override;
    void OnFailure(Puzzle& puzzle, Slot& slot) override;
    void PlayTurn();

  private:
    engine::Ref<Puzzle> shaken_;
    float shakenAngle_ = 0;

    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void Shake(float angle);
    void EndShake();
};
