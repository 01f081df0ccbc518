#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// Argument or result of a method called by name.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;

std::string ToString(const Value& v);

}  // namespace engine
