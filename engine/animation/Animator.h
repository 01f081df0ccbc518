#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays an AnimatorController on its object: advances the current state every frame (after the updates),
/// fires its events, takes transitions and writes its tracks. Disabled, it stands still.
class Animator : public Behaviour {
  public:
    std::shared_ptr<AnimatorController> controller;
    /// Multiplies game time.
    float speed = 1;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Jumps to a state, from its start.
    void Play(const std::string& state);
    /// Empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    /// Seconds since the current state was entered (times its speed).
    float StateTime() const { return time_; }
    /// StateTime over the state's length: 1 at the end of the first run.
    float NormalizedTime() const;

    /// Advances by seconds of game time; the engine calls it every frame.
    void Advance(float dt);

    void OnLoad() override;
    void OnLateUpdate() override;

  private:
    struct Binding {
        Ref<SceneObject> object;
        /// The renderer or graphic of an alpha track.
        Ref<Component> component;
        /// The binding that gathers this object's Euler angles, so that tracks of single axes combine.
        int eulerLead = -1;
        Vec3 euler;
    };

    bool EnsureBound();
    void Enter(int state);
    int FindParameter(std::string_view name, AnimatorParameterType type) const;
    float ParameterValue(int index) const;
    void SetParameter(std::string_view name, AnimatorParameterType type, float value);
    void FireEvents(float from, float to, bool includeFrom);
    void Fire(const AnimationEvent& event);
    bool TakeTransition();
    bool Holds(const AnimatorTransition& t) const;
    void Sample();

    const AnimatorController* bound_ = nullptr;
    int state_ = -1;
    float time_ = 0;
    bool entered_ = false;
    std::vector<float> values_;
    std::vector<Binding> bindings_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
