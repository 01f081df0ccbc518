#pragma once

// Names of the animation floor for headers that only refer to them.

namespace engine {

class AnimationCurve;
class Animator;
class AnimatorController;
struct AnimationEvent;

}  // namespace engine
