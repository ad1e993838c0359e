#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// The room that an object takes, in its own pixels: its rectangle or, if it has no size, the room
/// of its active children. Scale and rotation do not count, so that a pulse moves no neighbour.
Rect BoundsOf(Object& object);
/// The room of the active children, whatever the object's own size. Nothing if they take none.
std::optional<Rect> BoundsOfChildren(Object& object);

/// Arranges the active children of its object in sibling order, and gives the object the size of
/// the whole, so that its pivot says where the block lies.
///
/// It arranges again by itself, before the frame is drawn, when children come, go or change size.
class Layout : public Component {
 public:
  /// Arranges now.
  void Reposition();
  /// Arranges now if the children have changed, unless the template says `auto="false"`.
  void Refresh();
  /// The children that take part: active, and not about to be destroyed.
  std::vector<Object*> Items() const;

  /// 0 puts everything in one row.
  int Columns() const { return columns; }
  void SetColumns(int count) { columns = count; }

  void Bind(Binder& bind) override;

  /// After every pass.
  Signal<> onReposition;

 protected:
  struct Item {
    Object* object = nullptr;
    Rect bounds;

    bool operator==(const Item&) const = default;
  };

  /// The size of the block, and each item's origin counted from the block's top left corner.
  struct Arrangement {
    Vec2 size;
    std::vector<Vec2> origins;
  };

  virtual Rect Measure(Object& child) const = 0;
  virtual Arrangement Arrange(std::span<const Item> items, int perRow) const = 0;

 private:
  void OnCreate() override;
  void OnStart() override { Reposition(); }
  void OnLateUpdate() override { Refresh(); }

  std::vector<Item> MeasureItems() const;
  void Place();

  int columns = 0;
  bool automatic = true;
  bool announcing = false;
  /// Compared only; the objects may be gone.
  std::vector<Item> placed;
};

}  // namespace cw
