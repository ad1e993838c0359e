#pragma once

#include "engine/widgets/layout.h"

namespace cw {

/// Packs children of any size: each column is as wide, and each row as high, as its largest.
class Table : public Layout {
 public:
  Vec2 Spacing() const { return spacing; }
  /// Holds from the next `Reposition`.
  void SetSpacing(Vec2 value) { spacing = value; }

  void Bind(Binder& bind) override;

 private:
  Rect Measure(Object& child) const override { return BoundsOf(child); }
  Arrangement Arrange(std::span<const Item> items, int perRow) const override;

  Vec2 spacing;
  Vec2 alignment{0.5f, 0.5f};
};

}  // namespace cw
