#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Value.h"
#include "engine/scene/Asset.h"

namespace engine {

/// What a track animates on its object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    /// Degrees.
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    /// The alpha of the object's SpriteRenderer colour.
    SpriteAlpha,
    /// The alpha of the object's UI graphic colour.
    GraphicAlpha,
    /// Active while the curve is at 0.5 or above.
    Active,
};

/// A property of one object below the animator's object, as a curve over the state's time in seconds.
struct AnimationTrack {
    /// Relative to the animator's object: "" for itself, "Body/Head" for a descendant.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

/// A method called by name, with an optional argument, on the components of the animator's object.
struct AnimationEvent {
    /// Seconds into the state.
    float time = 0;
    std::string function;
    Value argument;
};

template <>
struct FieldCodec<AnimationEvent>;

struct AnimatorState {
    std::string name;
    /// Seconds; the time at which a non-looping state stops and a looping one starts over.
    float length = 1;
    bool loop = false;
    /// Multiplies the animator's speed while in this state.
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    /// Start value; bools and triggers are on when not 0.
    float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    /// If and IfNot test bools and triggers; the others compare with threshold.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    /// Index into the controller's parameters, set when the controller is loaded.
    int parameterIndex = -1;
};

/// A move from one state to another, taken when all conditions hold and, with hasExitTime, the state has run
/// for exitTime of its length. Triggers among the conditions are used up by the move.
struct AnimatorTransition {
    /// A state name, or "*" for any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the from state: 1 is the end of its first run.
    float exitTime = 1;
    /// Indices into the controller's states, set when the controller is loaded; kAnyState for "*".
    int fromIndex = -1, toIndex = -1;
    static constexpr int kAnyState = -2;
};

/// A state machine that animators play: a JSON data asset {"type": "AnimatorController", "parameters": [...],
/// "states": [...], "transitions": [...], "defaultState": "Idle"}.
class AnimatorController : public Asset {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// Empty: the first state.
    std::string defaultState;

    /// -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    int DefaultStateIndex() const;

    /// Resolves the names of transitions and conditions; drops, with a log line, those naming nothing.
    void OnLoaded() override;
};

}  // namespace engine
