#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;
class SceneObject;

/// Reference pixels kept free inside a layout group's rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Places the RectTransforms of its object's active children (in child order) inside its rectangle. It
/// ties each child to its upper left corner and sets the child's anchoredPosition and sizeDelta.
class LayoutGroup : public Behaviour {
  public:
    Padding padding;
    /// Where the children as a block sit in the space left by the padding.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the RectTransforms of the active children, in child order, in a rectangle of size reference
    /// pixels (the children's units).
    void Arrange(Vec2 size, const std::vector<RectTransform*>& children);

    void OnEnable() override;
    void OnDisable() override;

  protected:
    /// Sizes of the children in reference pixels; their places are set by the derived group.
    struct Item {
        RectTransform* rect;
        Vec2 size;
    };
    /// Offsets (x right, y down) from the inner area's upper left corner to each item's upper left, and
    /// the items' sizes, which the group may change.
    virtual void Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) = 0;
    /// Offset of a block of this size inside the inner area, by childAlignment.
    Vec2 Align(Vec2 block, Vec2 inner) const;

  private:
    std::vector<Item> items_;
    std::vector<Vec2> offsets_;
};

/// Starts the registration of a layout group type with the fields every layout group has.
template <class T>
Reflect<T> ReflectLayoutGroup(std::string name) {
    return Reflect<T>(std::move(name))
        .Field("padding", &T::padding)
        .Field("childAlignment", &T::childAlignment);
}

}  // namespace engine
