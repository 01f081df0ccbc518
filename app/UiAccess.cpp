#include "app/UiAccess.h"

#include "engine/core/SceneObject.h"

std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject&) { return std::nullopt; }
std::string SelectedName() { return "none"; }
std::string FirstSelectedName() { return "none"; }
bool TypeInto(engine::SceneObject&, const std::string&) { return false; }
