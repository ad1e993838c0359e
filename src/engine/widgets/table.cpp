/*
 * Lays children out in rows of `perRow` cells. `Arrange` first finds the widest child of each
 * column and the highest of each row, then turns those spans into starts and aligns each child
 * within its cell.
 */
#include "engine/widgets/table.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/widgets/alignment.h"

namespace cw {

CW_COMPONENT(Table);
CW_ELEMENT(table, "Table");

namespace {

/// Where each of the spans begins, with `gap` between them; the last entry is where all end.
std::vector<float> Starts(const std::vector<float>& spans, float gap) {
  std::vector<float> starts{0};
  for (const float span : spans) starts.push_back(starts.back() + span + gap);
  // No gap follows the last span: 10 and 20 with a gap of 5 start at 0 and 15 and end at 35.
  starts.back() -= gap;
  return starts;
}

}  // namespace

void Table::Bind(Binder& bind) {
  Layout::Bind(bind);
  bind.Value("spacing", spacing);
  BindAlignment(bind, alignment);
}

Layout::Arrangement Table::Arrange(std::span<const Item> items, int perRow) const {
  // Fewer items than `perRow` make fewer columns. Neither count may be 0, as `across` divides
  // below.
  const size_t across = std::min<size_t>(perRow, items.size());
  std::vector<float> widths(across);
  std::vector<float> heights((items.size() + across - 1) / across);
  for (size_t i = 0; i < items.size(); ++i) {
    widths[i % across] = std::max(widths[i % across], items[i].bounds.Width());
    heights[i / across] = std::max(heights[i / across], items[i].bounds.Height());
  }

  const std::vector<float> lefts = Starts(widths, spacing.x);
  const std::vector<float> tops = Starts(heights, spacing.y);
  Arrangement arrangement{{lefts.back(), tops.back()}, {}};
  for (size_t i = 0; i < items.size(); ++i) {
    const Rect& bounds = items[i].bounds;
    const Vec2 cell{widths[i % across], heights[i / across]};
    const Vec2 corner{lefts[i % across], -tops[i / across] - cell.y};
    // Subtracting `bounds.min` allows for a child whose origin is not its lower left corner.
    arrangement.origins.push_back(corner + (cell - bounds.Size()) * alignment - bounds.min);
  }
  return arrangement;
}

}  // namespace cw
