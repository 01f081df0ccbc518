#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

/// What the harness asks of the UI: where an object is on screen, the selection, typing into a field.
std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject& object);
/// Names of the selected and the first-selected objects, "none" when empty.
std::string SelectedName();
std::string FirstSelectedName();
/// Puts text into the input field on object and ends the edit; false when it has none.
bool TypeInto(engine::SceneObject& object, const std::string& text);
