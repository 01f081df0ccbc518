#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class SceneObject;
class Services;
class Sprite;
}  // namespace engine

namespace sdk {

/// Pieces of the screens that the services' stand-ins put over the game, in reference pixels.

/// A new child of parent with a rectangle: anchors, the pivot's place and the size added to the anchors'
/// span.
engine::SceneObject& UiChild(engine::SceneObject& parent, std::string name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                             engine::Vec2 pivot = {0.5f, 0.5f});
/// A text that takes no pointer.
engine::Text& UiLabel(engine::SceneObject& o, std::string text, float fontSize, engine::FontStyle style,
                      engine::TextAnchor alignment, engine::Color color);
/// A picture below the content folder; empty when it cannot be loaded.
std::shared_ptr<engine::Sprite> UiSprite(const engine::Services& services, const std::string& path);

}  // namespace sdk
