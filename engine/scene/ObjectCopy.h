#pragma once

#include <memory>

#include "engine/scene/Fwd.h"

namespace engine {

class SceneObject;

/// A template of an object as it is now: names, active flags, local transforms and every component's
/// settings, for its whole subtree. References to objects inside the subtree point into the copy; those to
/// objects outside read as empty in the copy, with a log line when it is built.
std::shared_ptr<Template> TemplateOf(const SceneObject& original);

}  // namespace engine
