#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

/// What the harness asks of the engine's UI: where an object is on screen, the selection, typing into a
/// field.
std::optional<engine::Vec2> ScreenPointOf(engine::Engine& engine, const engine::SceneObject& object);
/// Names of the selected and the first-selected objects, "none" when empty.
std::string SelectedName(engine::Engine& engine);
std::string FirstSelectedName(engine::Engine& engine);
/// Puts text into the input field on object and ends the edit; false when it has none.
bool TypeInto(engine::Engine& engine, engine::SceneObject& object, const std::string& text);
