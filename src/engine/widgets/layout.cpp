/*
 * Measures objects by way of their children, and places the children of a layout. `Refresh`
 * measures the items again and calls `Reposition` only if they differ from `placed`. `Place` asks
 * the derived class's `Arrange` for a size and origins, and writes them to the objects.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"

namespace cw {
namespace {

/// Whether the object itself is going, rather than the whole window that it is part of.
bool IsLeaving(const Object& child) { return child.IsDoomed() && !child.Parent()->IsDoomed(); }

bool TakesPart(const Object& child) { return child.IsActiveSelf() && !IsLeaving(child); }

float PixelsPerLocalUnit(const Object& object) {
  return object.IsInUI() ? 1 : Object::kPixelsPerFloorUnit;
}

}  // namespace

Rect BoundsOf(Object& object) {
  // Brought up to date first, or the size read below could be that of earlier children.
  if (auto* layout = object.Get<Layout>()) layout->Refresh();
  if (const auto* label = object.Get<Label>()) return label->Bounds();
  if (object.Size() != Vec2()) return object.LocalRect();
  return BoundsOfChildren(object).value_or(Rect());
}

std::optional<Rect> BoundsOfChildren(Object& object) {
  std::optional<Rect> all;
  for (Object* child : object.Children()) {
    if (!TakesPart(*child)) continue;
    const Rect own = BoundsOf(*child);
    // A child without room is left out, or its origin alone would stretch the union.
    if (own.Size() == Vec2()) continue;
    const Vec2 origin = child->LocalPosition() * PixelsPerLocalUnit(object);
    const Rect placed{own.min + origin, own.max + origin};
    all = all ? all->Union(placed) : placed;
  }
  return all;
}

std::vector<Object*> Layout::Items() const {
  std::vector<Object*> items = Owner().Children();
  std::erase_if(items, [](const Object* child) { return !TakesPart(*child); });
  return items;
}

std::vector<Layout::Item> Layout::MeasureItems() const {
  std::vector<Item> items;
  for (Object* child : Items()) items.push_back({child, Measure(*child)});
  return items;
}

void Layout::Reposition() {
  Place();
  // A listener that calls `Reposition` gets its placing but no second signal, which could
  // otherwise go on for ever.
  if (std::exchange(announcing, true)) return;
  onReposition.Emit();
  announcing = false;
}

void Layout::Refresh() {
  if (automatic && IsEnabled() && MeasureItems() != placed) Reposition();
}

void Layout::Place() {
  placed = MeasureItems();
  const int count = static_cast<int>(placed.size());
  const Arrangement arrangement =
      count == 0 ? Arrangement() : Arrange(placed, columns > 0 ? columns : count);
  Owner().SetSize(arrangement.size);
  // Read after `SetSize`, as the rectangle follows from the new size and the pivot.
  const Rect block = Owner().LocalRect();
  const Vec2 topLeft{block.min.x, block.max.y};
  for (int i = 0; i < count; ++i) {
    const Vec2 origin = topLeft + arrangement.origins[i];
    placed[i].object->SetLocalPosition(origin / PixelsPerLocalUnit(Owner()));
  }
}

void Layout::Bind(Binder& bind) {
  bind.Value("columns", columns);
  bind.Value("auto", automatic);
}

void Layout::OnCreate() {
  // Places without a signal; `OnStart` places again and emits.
  if (IsEnabled()) Place();
}

}  // namespace cw
