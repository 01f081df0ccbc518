/*
 * Puts equal cells into rows and aligns the whole block within the inner area; offsets must
 * already have an entry for each item.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflection.h"

namespace engine {

void GridLayoutGroup::Place(std::vector<Item>& items, std::vector<Vec2>& offsets, Vec2 inner) {
    if (items.empty())
        return;
    Vec2 step{cellSize.x + spacing.x, cellSize.y + spacing.y};
    int n = static_cast<int>(items.size());
    int columns = constraintCount;
    // The last column needs no spacing after it, hence the added spacing: an inner width of 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of 0 or less puts
    // everything in one row.
    if (columns <= 0)
        columns = step.x > 0 ? std::max(1, static_cast<int>(std::floor((inner.x + spacing.x) / step.x))) : n;
    int used = std::min(columns, n);
    // Rounds up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = (n + columns - 1) / columns;
    Vec2 block{static_cast<float>(used) * step.x - spacing.x, static_cast<float>(rows) * step.y - spacing.y};
    Vec2 origin = Align(block, inner);
    for (int i = 0; i < n; ++i) {
        items[i].size = cellSize;
        const int column = i % columns, row = i / columns;
        offsets[i] = {origin.x + static_cast<float>(column) * step.x,
                      origin.y + static_cast<float>(row) * step.y};
    }
}

namespace {
const auto gridType = ReflectLayoutGroup<GridLayoutGroup>("GridLayoutGroup")
                          .Field("cellSize", &GridLayoutGroup::cellSize)
                          .Field("spacing", &GridLayoutGroup::spacing)
                          .Field("constraintCount", &GridLayoutGroup::constraintCount);
}  // namespace

}  // namespace engine
