/*
 * Lets a few slots stand in for many items. The Sort methods collect the children, and LayOut
 * places them one item size apart from the origin. When the view moves, Wrap visits the slots, and
 * WrapSlot shifts one that is more than half the slots' span from the center to the other side. A
 * slot's real index is derived from its position, so UpdateItem has to run after the slot has been
 * placed.
 */
#include "ui/lists/recycled_list.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"

namespace cw {

CW_COMPONENT(RecycledList);

void RecycledList::SortAlphabetically() {
  std::vector<Object*> ordered = Owner().Children();
  std::ranges::stable_sort(ordered, {}, &Object::Name);
  LayOut(ordered);
}

void RecycledList::SortBasedOnScrollMovement() {
  std::vector<Object*> ordered = Owner().Children();
  std::ranges::stable_sort(ordered, {}, [this](const Object* slot) {
    // Downward lists grow towards negative y, so the sign is turned to put the top slot first.
    return IsHorizontal() ? slot->LocalPosition().x : -slot->LocalPosition().y;
  });
  LayOut(ordered);
}

void RecycledList::WrapContent() { Wrap({.lastToMoveTo = maxIndex}); }

void RecycledList::SetExtent(int itemCount) {
  const float count = static_cast<float>(std::max(itemCount, 1));
  const float halfAnItem = 0.5f / count;
  Owner().SetSize(OnAxis(count * itemSize));
  // The pivot sits in the middle of the first item, where LayOut puts slot 0. With 5 items that is
  // 0.1 from the left edge, or 0.9 up from the bottom.
  Owner().SetPivot(IsHorizontal() ? Vec2{halfAnItem, 0.5f} : Vec2{0.5f, 1 - halfAnItem});
}

bool RecycledList::IsHorizontal() const { return view && view->IsHorizontal(); }

void RecycledList::Bind(Binder& bind) {
  bind.Value("item-size", itemSize);
  bind.Value("min-index", minIndex);
  bind.Value("max-index", maxIndex);
  bind.Value("cull", cullContent);
  if (itemSize <= 0) bind.Error("item-size must be above 0");
}

void RecycledList::Wrap(const Pass& pass) {
  if (!view || itemSize <= 0) return;
  const float center =
      Along(Owner().WorldTransform().Inverse().Apply(view->Owner().WorldPosition()));
  bool isOutOfRange = false;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // A slot under another parent is skipped and keeps its place in the vector, so wrap indices
    // stay stable.
    if (slots[i] && slots[i]->Parent() == &Owner()) isOutOfRange |= !WrapSlot(i, center, pass);
  }
  // Until a slot meets an end of the items, the limits of the slots' room mean nothing.
  view->SetRestrictWithinBounds(isOutOfRange);
}

void RecycledList::OnCreate() {
  view = Owner().GetInParents<ScrollView>();
  // WrapContent is virtual, so a subclass's own pass runs on this signal.
  if (view) view->onMoved.Connect(this, &RecycledList::WrapContent);
}

void RecycledList::OnStart() {
  if (slots.empty()) SortBasedOnScrollMovement();
  WrapContent();
}

void RecycledList::LayOut(const std::vector<Object*>& ordered) {
  slots.assign(ordered.begin(), ordered.end());
  for (int i = 0; i < std::ssize(ordered); ++i) {
    ordered[i]->SetLocalPosition(OnAxis((IsHorizontal() ? i : -i) * itemSize));
    UpdateItem(i);
  }
}

bool RecycledList::WrapSlot(int wrapIndex, float center, const Pass& pass) {
  Object& slot = *slots[wrapIndex];
  const float span = itemSize * static_cast<float>(slots.size());
  const float offset = Along(slot.LocalPosition());
  const float distance = offset - center;
  // A lone slot has nowhere to go.
  bool isInRange = slots.size() > 1;
  bool visible = true;
  if (isInRange && std::abs(distance) > span / 2) {
    // Six slots of 100 span 600. A slot 1000 past the center moves ceil(1.67 - 0.5) = 2 spans and
    // ends 200 before it; without catching up it moves one span and is still 400 past.
    const float spans = pass.catchesUp ? std::ceil(std::abs(distance) / span - 0.5f) : 1;
    const float wrapped = offset - std::copysign(spans * span, distance);
    isInRange = IsInRange(RealIndexAt(wrapped), pass.lastToMoveTo);
    if (isInRange) {
      slot.SetLocalPosition(OnAxis(wrapped));
      UpdateItem(wrapIndex);
      if (!cullContent) slot.SetActive(true);
    }
  } else if (pass.refreshes) {
    UpdateItem(wrapIndex);
    visible = IsInRange(RealIndexAt(offset), pass.lastToShow);
    if (!cullContent) slot.SetActive(visible);
  }
  if (cullContent) {
    // One item more than half the view, so slots are active before they scroll in: a view of 500
    // with items of 100 reaches 350.
    const float reach = Along(view->Owner().Size()) / 2 + itemSize;
    slot.SetActive(visible && std::abs(Along(slot.LocalPosition()) - center) < reach);
  }
  return isInRange;
}

void RecycledList::UpdateItem(int wrapIndex) {
  Object& slot = *slots[wrapIndex];
  if (onInitializeItem) onInitializeItem(slot, wrapIndex, RealIndexAt(Along(slot.LocalPosition())));
}

bool RecycledList::IsInRange(int realIndex, int last) const {
  return minIndex == maxIndex || (minIndex <= realIndex && realIndex <= last);
}

int RecycledList::RealIndexAt(float offset) const {
  // Rounding absorbs small float errors in the position: -199.9 with items of 100 is still index
  // -2.
  return static_cast<int>(std::lround(offset / itemSize));
}

}  // namespace cw
