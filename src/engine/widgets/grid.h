#pragma once

#include "engine/widgets/layout.h"

namespace cw {

/// Puts each child's origin in the middle of one of equal cells.
class Grid : public Layout {
 public:
  Vec2 CellSize() const { return cell; }
  /// Holds from the next `Reposition`.
  void SetCellSize(Vec2 value) { cell = value; }

  void Bind(Binder& bind) override;

 private:
  Rect Measure(Object& /*child*/) const override { return {}; }
  Arrangement Arrange(std::span<const Item> items, int perRow) const override;

  Vec2 cell{100, 100};
  bool centersRows = false;
};

}  // namespace cw
