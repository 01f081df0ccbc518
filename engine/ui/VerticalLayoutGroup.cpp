/*
 * Aligns the stack vertically as one block, and each child horizontally on its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/scene/Reflection.h"

namespace engine {

void VerticalLayoutGroup::Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) {
    // With no items, size() - 1 below would wrap round to a huge unsigned number.
    if (items.empty())
        return;
    float height = spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items)
        height += item.size.y;
    // Heights 20 and 30 with spacing 10 make a block of 60; the second child starts 30 below the
    // first.
    float y = Align({0, height}, inner).y;
    for (size_t i = 0; i < items.size(); ++i) {
        offsets[i] = {Align(items[i].size, inner).x, y};
        y += items[i].size.y + spacing;
    }
}

namespace {
const auto verticalType = ReflectLayoutGroup<VerticalLayoutGroup>("VerticalLayoutGroup")
                              .Field("spacing", &VerticalLayoutGroup::spacing);
}  // namespace

}  // namespace engine
