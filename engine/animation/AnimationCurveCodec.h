#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Scene files write a curve as a list of keys [[time, value, inTangent, outTangent], ...]; tangents may be
/// left out (0).
template <>
struct FieldCodec<AnimationCurve> {
    static std::string Read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx);
    static nlohmann::json Write(const AnimationCurve& curve);
};

}  // namespace engine
