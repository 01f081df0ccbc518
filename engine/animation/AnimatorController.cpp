/*
 * Loads and saves animation events as JSON, and turns a freshly read controller into one that can
 * be played. Reflection fills the fields by their registered names, then OnLoaded sorts events and
 * replaces the names in transitions and conditions by indices, so that playing needs no text
 * search. Those indices are positions in states and parameters, so reordering either list
 * afterwards requires resolving them again.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/animation/AnimationEventCodec.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace engine {

// Returns an empty text on success and otherwise the reason. A known key with a value of the wrong
// kind ends in the same error as an unknown key. Fields read before an error stay changed in out.
std::string FieldCodec<AnimationEvent>::Read(const nlohmann::json& j, AnimationEvent& out, LoadContext&) {
    if (!j.is_object())
        return "expected {\"time\", \"function\", \"argument\"}";
    // The order of the number tests matters: is_number is also true for integers, so testing it
    // first would turn every integer argument into a float. As written, 1 becomes an int and 1.0 a
    // float.
    for (auto& [key, value] : j.items()) {
        if (key == "time" && value.is_number())
            out.time = value.get<float>();
        else if (key == "function" && value.is_string())
            out.function = value.get<std::string>();
        else if (key == "argument" && value.is_null())
            out.argument = std::monostate{};
        else if (key == "argument" && value.is_boolean())
            out.argument = value.get<bool>();
        else if (key == "argument" && value.is_number_integer())
            out.argument = value.get<int>();
        else if (key == "argument" && value.is_number())
            out.argument = value.get<float>();
        else if (key == "argument" && value.is_string())
            out.argument = value.get<std::string>();
        else
            return "bad or unknown \"" + key + "\"";
    }
    // Checked after the loop because keys may come in any order; an empty name is refused like an
    // absent one.
    if (out.function.empty())
        return "an event needs a \"function\"";
    return {};
}

nlohmann::json FieldCodec<AnimationEvent>::Write(const AnimationEvent& event) {
    nlohmann::json j = {{"time", event.time}, {"function", event.function}};
    if (auto* b = std::get_if<bool>(&event.argument))
        j["argument"] = *b;
    else if (auto* i = std::get_if<int>(&event.argument))
        j["argument"] = *i;
    else if (auto* f = std::get_if<float>(&event.argument))
        j["argument"] = *f;
    else if (auto* s = std::get_if<std::string>(&event.argument))
        j["argument"] = *s;
    return j;
}

// Names must match exactly; with duplicates the first state is found, and later ones cannot be
// reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Gives -1 without states, or when defaultState names none. OnLoaded clears such a name, after
// which the first state is used.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty())
        return -1;
    if (defaultState.empty())
        return 0;
    return FindState(defaultState);
}

// Events need time order because the animator stops at the first one past a state's length. The
// sort is stable, so events at the same time fire in the order they were written.
void AnimatorController::OnLoaded() {
    for (AnimatorState& s : states)
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!defaultState.empty() && FindState(defaultState) < 0) {
        Log::Info(path + ": no default state \"" + defaultState + "\"; the first state plays");
        defaultState.clear();
    }
    // Erasing keeps the remaining transitions in order, which matters because the animator takes
    // the first one that holds.
    std::erase_if(transitions, [this](AnimatorTransition& t) {
        t.fromIndex = t.from == "*" ? AnimatorTransition::kAnyState : FindState(t.from);
        t.toIndex = FindState(t.to);
        // The from index is compared with -1 exactly, since kAnyState is -2 and a test for below
        // zero would drop every "*" transition. As a target, "*" is looked up like an ordinary
        // state name.
        if (t.fromIndex == -1 || t.toIndex < 0) {
            Log::Info(path + ": transition " + t.from + " -> " + t.to + " names a state that does not exist");
            return true;
        }
        // One unknown parameter drops the whole transition. Leaving out just the condition would
        // let the transition happen more readily than written, and keeping it would leave -1 as an
        // index into the values.
        for (AnimatorCondition& c : t.conditions) {
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0) {
                Log::Info(path + ": transition " + t.from + " -> " + t.to + " tests unknown parameter \"" +
                          c.parameter + "\"");
                return true;
            }
        }
        return false;
    });
}

namespace {

// The numbers must equal the enumerators' positions: LocalPositionX is 0 and Active, the twelfth,
// is 11. An enumerator inserted in the middle shifts the later ones, and this table has to follow.
// The constant exists so that the registration runs during static initialisation.
const bool animatorEnumNames = [] {
    RegisterEnumNames(typeid(AnimatedProperty), {{"localPosition.x", 0},
                                                 {"localPosition.y", 1},
                                                 {"localPosition.z", 2},
                                                 {"localScale.x", 3},
                                                 {"localScale.y", 4},
                                                 {"localScale.z", 5},
                                                 {"localEulerAngles.x", 6},
                                                 {"localEulerAngles.y", 7},
                                                 {"localEulerAngles.z", 8},
                                                 {"spriteAlpha", 9},
                                                 {"graphicAlpha", 10},
                                                 {"active", 11}});
    RegisterEnumNames(typeid(AnimatorParameterType), {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3}});
    RegisterEnumNames(typeid(AnimatorConditionMode),
                      {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5}});
    return true;
}();

const auto trackType = Reflect<AnimationTrack>("AnimationTrack")
                           .Field("path", &AnimationTrack::path)
                           .Field("property", &AnimationTrack::property)
                           .Field("curve", &AnimationTrack::curve);
const auto stateType = Reflect<AnimatorState>("AnimatorState")
                           .Field("name", &AnimatorState::name)
                           .Field("length", &AnimatorState::length)
                           .Field("loop", &AnimatorState::loop)
                           .Field("speed", &AnimatorState::speed)
                           .Field("tracks", &AnimatorState::tracks)
                           .Field("events", &AnimatorState::events);
// The registered name is "default", which cannot be a C++ field name because it is a keyword.
const auto parameterType = Reflect<AnimatorParameter>("AnimatorParameter")
                               .Field("name", &AnimatorParameter::name)
                               .Field("type", &AnimatorParameter::type)
                               .Field("default", &AnimatorParameter::defaultValue);
// parameterIndex is not registered, as it is worked out in OnLoaded; the same goes for a
// transition's fromIndex and toIndex.
const auto conditionType = Reflect<AnimatorCondition>("AnimatorCondition")
                               .Field("parameter", &AnimatorCondition::parameter)
                               .Field("mode", &AnimatorCondition::mode)
                               .Field("threshold", &AnimatorCondition::threshold);
const auto transitionType = Reflect<AnimatorTransition>("AnimatorTransition")
                                .Field("from", &AnimatorTransition::from)
                                .Field("to", &AnimatorTransition::to)
                                .Field("conditions", &AnimatorTransition::conditions)
                                .Field("hasExitTime", &AnimatorTransition::hasExitTime)
                                .Field("exitTime", &AnimatorTransition::exitTime);
// These names are the keys of the controller's data, so renaming one means changing the assets
// that use it.
const auto controllerType = Reflect<AnimatorController>("AnimatorController")
                                .Field("parameters", &AnimatorController::parameters)
                                .Field("states", &AnimatorController::states)
                                .Field("transitions", &AnimatorController::transitions)
                                .Field("defaultState", &AnimatorController::defaultState);

}  // namespace
}  // namespace engine
