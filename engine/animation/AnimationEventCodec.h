#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Written {"time": 0.5, "function": "Step", "argument": 1}; the argument is a bool, number or text, or
/// absent.
template <>
struct FieldCodec<AnimationEvent> {
    static std::string Read(const nlohmann::json& j, AnimationEvent& out, LoadContext& ctx);
    static nlohmann::json Write(const AnimationEvent& event);
};

}  // namespace engine
