/*
 * Steps a state machine and writes the resulting pose into scene objects. A step adds scaled time
 * to the current state, fires the events it passed, poses that state, then takes at most one
 * transition and poses the state entered. bound_, state_, values_ and bindings_ belong together:
 * EnsureBound rebuilds them when the controller pointer differs from the bound one, and Enter
 * refills the bindings for each state. entered_ tells a running step that a jump has happened,
 * whether an event or a transition caused it.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Follows the path one name at a time: "Body/Head" looks up Body from root, then Head from Body.
// An empty path gives root itself, and a name without a match ends the walk with null.
SceneObject* FindByPath(SceneObject& root, std::string_view path) {
    SceneObject* o = &root;
    while (o && !path.empty()) {
        size_t slash = path.find('/');
        o = o->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return o;
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "";
}

// These tracks need their own treatment because up to three of them share one rotation, which is
// written as a whole.
bool IsEuler(AnimatedProperty p) {
    return p == AnimatedProperty::LocalEulerX || p == AnimatedProperty::LocalEulerY ||
           p == AnimatedProperty::LocalEulerZ;
}

}  // namespace

// The trigger stays on until a transition testing it is taken, ResetTrigger clears it or another
// controller is bound; the passing of time does not clear it.
void Animator::SetTrigger(const std::string& name) {
    SetParameter(name, AnimatorParameterType::Trigger, 1);
}
void Animator::ResetTrigger(const std::string& name) {
    SetParameter(name, AnimatorParameterType::Trigger, 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(name, AnimatorParameterType::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(name, AnimatorParameterType::Float, value);
}

// Triggers are a separate type, so asking for one here logs a line and gives false.
bool Animator::GetBool(std::string_view name) const {
    return ParameterValue(FindParameter(name, AnimatorParameterType::Bool)) != 0;
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(ParameterValue(FindParameter(name, AnimatorParameterType::Int)));
}
float Animator::GetFloat(std::string_view name) const {
    return ParameterValue(FindParameter(name, AnimatorParameterType::Float));
}

// Naming the current state restarts it. No pose is written here; that happens in the step under
// way, if an event made the call, or else in the next one.
void Animator::Play(const std::string& state) {
    EnsureBound();
    if (!bound_)
        return;
    int index = bound_->FindState(state);
    if (index < 0) {
        Log::Info("Animator on " + Owner().name + ": no state \"" + state + "\"");
        return;
    }
    Enter(index);
}

// The view points into the controller's own string. A controller assigned but not yet bound gives
// an empty name, because state_ still indexes the states of the previous one.
std::string_view Animator::CurrentStateName() const {
    if (!bound_ || bound_ != controller.get() || state_ < 0)
        return {};
    return bound_->states[state_].name;
}

bool Animator::IsInState(std::string_view state) const {
    return state_ >= 0 && CurrentStateName() == state;
}

// Looping does not wrap the result: 5 seconds into a state of length 2 gives 2.5. A state without
// a length counts as finished, so an exit time of 1 is met at once.
float Animator::NormalizedTime() const {
    if (!bound_ || state_ < 0)
        return 0;
    float length = bound_->states[state_].length;
    return length > 0 ? time_ / length : 1;
}

void Animator::OnLoad() {
    EnsureBound();
}

void Animator::OnLateUpdate() {
    Advance(GetServices().DeltaTime());
}

void Animator::Advance(float dt) {
    // Events may replace the controller; this one stays alive until the step ends.
    std::shared_ptr<AnimatorController> playing = controller;
    if (!EnsureBound())
        return;
    const AnimatorState& state = bound_->states[state_];
    float from = time_;
    time_ += dt * speed * state.speed;
    // The flag is saved and then cleared before events fire, because FireEvents takes a true
    // entered_ as a sign of a new jump. The saved value lets events at time 0 fire in the first
    // step after entry.
    bool includeFrom = entered_;
    entered_ = false;
    FireEvents(from, time_, includeFrom);
    // An event may have assigned another controller. Binding it enters its default state and sets
    // entered_, so the old state is not posed; with no controller left the step ends.
    if (!EnsureBound())
        return;
    // An event that jumped to a state has chosen where the animator goes this frame. Otherwise the state left
    // behind is posed first, so that what the next state does not animate keeps its final values.
    if (!entered_) {
        Sample();
        if (!TakeTransition())
            return;
    }
    Sample();
}

// Returns whether there is a state to play. While the controller is unchanged this is only a
// comparison, so a controller without states is logged once and not in each step. A change
// discards all parameter values and starts from the defaults.
bool Animator::EnsureBound() {
    if (controller.get() == bound_)
        return bound_ && state_ >= 0;
    bound_ = controller.get();
    state_ = -1;
    values_.clear();
    bindings_.clear();
    if (!bound_)
        return false;
    // Filled before the search for a first state, so that SetParameter has a slot to write even
    // when the controller has no states.
    values_.reserve(bound_->parameters.size());
    for (const AnimatorParameter& p : bound_->parameters)
        values_.push_back(p.defaultValue);
    // Room for the state with the most tracks: counts of 2, 5 and 3 reserve 5, so Enter can refill
    // the list without growing it.
    size_t tracks = 0;
    for (const AnimatorState& s : bound_->states)
        tracks = std::max(tracks, s.tracks.size());
    bindings_.reserve(tracks);
    int first = bound_->DefaultStateIndex();
    if (first < 0) {
        Log::Info("Animator on " + Owner().name + ": the controller has no states");
        return false;
    }
    Enter(first);
    return true;
}

// Looks up each track's target once, so that Sample need not search by path or component type.
// Objects or components added later are not picked up until a state is entered again.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    entered_ = true;
    bindings_.clear();
    const AnimatorState& s = bound_->states[state];
    for (const AnimationTrack& track : s.tracks) {
        Binding b;
        SceneObject* o = FindByPath(Owner(), track.path);
        b.object = o;
        if (!o) {
            Log::Info("Animator on " + Owner().name + ", state " + s.name + ": no object at \"" + track.path +
                      "\"");
        } else if (track.property == AnimatedProperty::SpriteAlpha) {
            b.component = o->GetComponent<SpriteRenderer>();
        } else if (track.property == AnimatedProperty::GraphicAlpha) {
            b.component = o->GetComponent<Graphic>();
        } else if (IsEuler(track.property)) {
            // Looks for an earlier binding that leads the same object, a leader being one whose
            // eulerLead is its own index. With X and Z tracks for one object at indices 0 and 2,
            // both end up with eulerLead 0.
            for (size_t i = 0; i < bindings_.size() && b.eulerLead < 0; ++i)
                if (bindings_[i].eulerLead == static_cast<int>(i) && bindings_[i].object.Get() == o)
                    b.eulerLead = static_cast<int>(i);
            if (b.eulerLead < 0) {
                b.eulerLead = static_cast<int>(bindings_.size());
                // Starting from the present angles keeps the axes that no track animates.
                b.euler = o->GetTransform().LocalEulerAngles();
            }
        }
        bool needsComponent = track.property == AnimatedProperty::SpriteAlpha ||
                              track.property == AnimatedProperty::GraphicAlpha;
        if (o && needsComponent && !b.component)
            Log::Info("Animator on " + Owner().name + ", state " + s.name + ": \"" + o->name +
                      "\" has nothing to fade");
        // Added even when the object was not found, since Sample pairs bindings and tracks by
        // index.
        bindings_.push_back(b);
    }
}

// A parameter of the right name but another type counts as missing. The index refers to the
// assigned controller, which may not be bound yet.
int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
    int index = controller ? controller->FindParameter(name) : -1;
    if (index < 0 || controller->parameters[index].type != type) {
        Log::Info("Animator on " + Owner().name + ": no " + TypeName(type) + " parameter \"" +
                  std::string(name) + "\"");
        return -1;
    }
    return index;
}

// Until the assigned controller is bound, its default is the value, because values_ still belongs
// to the previous one.
float Animator::ParameterValue(int index) const {
    if (index < 0)
        return 0;
    return bound_ == controller.get() ? values_[index] : controller->parameters[index].defaultValue;
}

// Binding comes before the write: it sizes values_ for the controller that the index was found in,
// and doing it later would overwrite the new value with the default.
void Animator::SetParameter(std::string_view name, AnimatorParameterType type, float value) {
    int index = FindParameter(name, type);
    if (index < 0)
        return;
    EnsureBound();
    values_[index] = value;
}

// Fires events in the span after from up to and including to, so two adjoining steps do not fire
// the same one twice. Time running backwards fires nothing.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& s = bound_->states[state_];
    if (s.events.empty() || to < from)
        return;
    auto due = [&](float t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    if (!s.loop || s.length <= 0) {
        for (const AnimationEvent& e : s.events) {
            // Events are sorted by time, so the rest lie beyond the end as well.
            if (s.length > 0 && e.time > s.length)
                break;
            if (!due(e.time))
                continue;
            Fire(e);
            // The event changed the state or controller, so the remaining events belong to
            // something no longer playing.
            if (entered_ || bound_ != controller.get())
                return;
        }
        return;
    }
    // Visits each run of the loop that the step touches. With length 1, a step from 0.9 to 1.2 and
    // an event at 0.1, cycle 0 gives 0.1, which is not due, and cycle 1 gives 1.1, which is.
    for (float cycle = std::floor(from / s.length); cycle * s.length <= to; ++cycle) {
        for (const AnimationEvent& e : s.events) {
            if (!due(cycle * s.length + e.time))
                continue;
            Fire(e);
            if (entered_ || bound_ != controller.get())
                return;
        }
    }
}

// Calls every component that has the method, not just the first. The list is copied as references
// beforehand because a called method may change the object's components; each one is checked again
// before its call.
void Animator::Fire(const AnimationEvent& event) {
    receivers_.clear();
    for (const auto& c : Owner().Components())
        receivers_.push_back(c.get());
    bool received = false;
    for (const Ref<Component>& r : receivers_) {
        Component* c = r.Get();
        if (c && c->Type().FindMethod(event.function))
            received |= InvokeMethod(*c, c->Type(), event.function, event.argument);
    }
    if (!received)
        Log::Info("Animation event " + event.function + " has no receiver on " + Owner().name);
}

// Within each pass the first transition in list order that holds wins.
bool Animator::TakeTransition() {
    // Transitions from any state are tried first.
    for (bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : bound_->transitions) {
            // A transition from any state skips the state already playing, which it would
            // otherwise restart for as long as its conditions hold. A transition that names its
            // own state as the target is allowed.
            bool applies = fromAny ? t.fromIndex == AnimatorTransition::kAnyState && t.toIndex != state_
                                   : t.fromIndex == state_;
            if (!applies || !Holds(t))
                continue;
            // Only the triggers of the transition taken are used up; others stay on for later
            // steps.
            for (const AnimatorCondition& c : t.conditions)
                if (bound_->parameters[c.parameterIndex].type == AnimatorParameterType::Trigger)
                    values_[c.parameterIndex] = 0;
            Enter(t.toIndex);
            return true;
        }
    }
    return false;
}

// All conditions must hold, so a transition with neither conditions nor an exit time is taken at
// the first chance.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && NormalizedTime() < t.exitTime)
        return false;
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[c.parameterIndex];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::Sample() {
    const AnimatorState& s = bound_->states[state_];
    // At time 5 with length 2, a looping state is read at 1 and a non-looping one holds at 2.
    // Without a length the time is used as it is.
    float t = time_;
    if (s.length > 0)
        t = s.loop ? std::fmod(time_, s.length) : std::min(time_, s.length);
    for (size_t i = 0; i < s.tracks.size(); ++i) {
        Binding& b = bindings_[i];
        SceneObject* o = b.object.Get();
        if (!o)
            continue;
        float v = s.tracks[i].curve.Evaluate(t);
        Transform& tr = o->GetTransform();
        switch (s.tracks[i].property) {
            case AnimatedProperty::LocalPositionX:
                tr.localPosition.x = v;
                break;
            case AnimatedProperty::LocalPositionY:
                tr.localPosition.y = v;
                break;
            case AnimatedProperty::LocalPositionZ:
                tr.localPosition.z = v;
                break;
            case AnimatedProperty::LocalScaleX:
                tr.localScale.x = v;
                break;
            case AnimatedProperty::LocalScaleY:
                tr.localScale.y = v;
                break;
            case AnimatedProperty::LocalScaleZ:
                tr.localScale.z = v;
                break;
            case AnimatedProperty::LocalEulerX:
                // Gathered in the leading binding and written after the loop, once all axes are
                // known.
                bindings_[b.eulerLead].euler.x = v;
                break;
            case AnimatedProperty::LocalEulerY:
                bindings_[b.eulerLead].euler.y = v;
                break;
            case AnimatedProperty::LocalEulerZ:
                bindings_[b.eulerLead].euler.z = v;
                break;
            case AnimatedProperty::SpriteAlpha:
                if (auto* r = static_cast<SpriteRenderer*>(b.component.Get()))
                    r->color.a = v;
                break;
            case AnimatedProperty::GraphicAlpha:
                if (auto* g = static_cast<Graphic*>(b.component.Get()))
                    g->color.a = v;
                break;
            case AnimatedProperty::Active:
                // SetActive is called only when the state differs, not on each step.
                if (o->ActiveSelf() != (v >= 0.5f))
                    o->SetActive(v >= 0.5f);
                break;
        }
    }
    // One write per object, made by its leading binding. Other bindings hold -1 or another index
    // and are passed over.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].eulerLead == static_cast<int>(i))
            if (SceneObject* o = bindings_[i].object.Get())
                o->GetTransform().SetLocalEulerAngles(bindings_[i].euler);
}

namespace {
// Registered methods can be found by name in Fire, so an event can call Play on the animator that
// fired it.
const auto animatorType = Reflect<Animator>("Animator")
                              .Field("controller", &Animator::controller)
                              .Field("speed", &Animator::speed)
                              .Method("SetTrigger", &Animator::SetTrigger)
                              .Method("ResetTrigger", &Animator::ResetTrigger)
                              .Method("Play", &Animator::Play);
}  // namespace

}  // namespace engine
