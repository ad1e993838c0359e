/*
 * Lays children out in equal cells, row by row downwards from the block's top left corner.
 */
#include "engine/widgets/grid.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(Grid);
CW_ELEMENT(grid, "Grid");

void Grid::Bind(Binder& bind) {
  Layout::Bind(bind);
  bind.Value("cell", cell);
  bind.Value("center-rows", centersRows);
}

Layout::Arrangement Grid::Arrange(std::span<const Item> items, int perRow) const {
  const int count = static_cast<int>(items.size());
  const int rows = (count + perRow - 1) / perRow;
  Arrangement arrangement{{cell.x * perRow, cell.y * rows}, {}};
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // With 7 items, 3 to a row, the last row has 2 gaps, so its item lies at 0 + 3 / 2 = 1.5
    // cells, the middle.
    const int gaps = centersRows ? std::max(0, (row + 1) * perRow - count) : 0;
    arrangement.origins.push_back(cell * Vec2{i % perRow + (gaps + 1) / 2.f, -(row + 0.5f)});
  }
  return arrangement;
}

}  // namespace cw
