/*
 * Assembles the pieces of overlay screens: callers nest UiChild calls into a tree, then put a
 * label or picture on the object that comes back. Each new object belongs to its parent and each
 * label to its object, so the returned references last no longer than the tree. Nothing here keeps
 * state between calls.
 */
#include "sdk/common/OverlayParts.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

engine::SceneObject& UiChild(engine::SceneObject& parent, std::string name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                             engine::Vec2 pivot) {
    engine::SceneObject& o = parent.AddChild(std::make_unique<engine::SceneObject>(std::move(name)));
    auto* rect = o.AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

engine::Text& UiLabel(engine::SceneObject& o, std::string text, float fontSize, engine::FontStyle style,
                      engine::TextAnchor alignment, engine::Color color) {
    auto* label = o.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->fontStyle = style;
    label->alignment = alignment;
    label->color = color;
    // A label often lies on top of a button; as a raycast target it would catch the pointer meant
    // for the button.
    label->raycastTarget = false;
    return *label;
}

std::shared_ptr<engine::Sprite> UiSprite(const engine::Services& services, const std::string& path) {
    return services.GetAssets().Load<engine::Sprite>(path);
}

}  // namespace sdk
