/*
 * Places items side by side with spacing between them, aligning the row as a whole across but each
 * item by itself in height.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/scene/Reflection.h"

namespace engine {

void HorizontalLayoutGroup::Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) {
    // Without this return, size() - 1 below would wrap around to a huge number.
    if (items.empty())
        return;
    float width = spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items)
        width += item.size.x;
    float x = Align({width, 0}, inner).x;
    for (size_t i = 0; i < items.size(); ++i) {
        offsets[i] = {x, Align(items[i].size, inner).y};
        x += items[i].size.x + spacing;
    }
}

namespace {
const auto horizontalType = ReflectLayoutGroup<HorizontalLayoutGroup>("HorizontalLayoutGroup")
                                .Field("spacing", &HorizontalLayoutGroup::spacing);
}  // namespace

}  // namespace engine
