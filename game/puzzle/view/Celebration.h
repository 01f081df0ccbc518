#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/audio/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/puzzle/core/NativeEvent.h"

class Interpolator;

/// The reward of a finished picture: lets the last piece land, sweeps a shine over the whole picture with a
/// sound, holds the picture a moment, and only then raises the event on which the result view comes in.
class Celebration : public engine::Behaviour {
  public:
    std::shared_ptr<NativeEvent<>> onGameOver;
    /// Raised when the celebration has been seen.
    std::shared_ptr<NativeEvent<>> onCelebrated;
    engine::Ref<::Interpolator> interpolator;
    /// Drawn over the picture; swept from sweepFrom to sweepTo (x in its parent's units) while it fades in
    /// and out.
    engine::Ref<engine::SpriteRenderer> shine;
    float sweepFrom = -3;
    float sweepTo = 3;
    engine::Ref<engine::AudioSource> audio;
    std::shared_ptr<engine::AudioClip> clip;
    /// Seconds of game time: the last piece's glide into its slot, the sweep, the still picture after it.
    float landDelay = 0.45f;
    float sweepDuration = 0.8f;
    float holdDuration = 0.5f;

    void OnLoad() override;
    void OnDestroy() override;
    void Celebrate();

  private:
    engine::Routine Run();
    void SetShineX(float x);
    void FadeShineOut();
    NativeEvent<>::Handler Handler();
};
