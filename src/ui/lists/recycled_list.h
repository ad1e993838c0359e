#pragma once

#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class ScrollView;

/// Shows a long list in a scroll view with a few slots, its children: one that scrolls out on one
/// side comes back on the other, for another item.
///
/// An item's real index is its place in item sizes from the list's origin: 0, 1, 2 rightwards, and
/// 0, -1, -2 downwards.
class RecycledList : public Component {
 public:
  /// Collects the slots by name, or as they now stand, and lays them out from the first item.
  void SortAlphabetically();
  void SortBasedOnScrollMovement();
  /// The wrap pass, which runs whenever the view moves.
  virtual void WrapContent();

  /// Gives the list the room of that many items, which is how far its view can scroll.
  void SetExtent(int itemCount);
  bool IsHorizontal() const;

  /// Reads `item-size`, `min-index`, `max-index` and `cull`.
  void Bind(Binder& bind) override;

  float itemSize = 100;
  /// Equal limits mean none.
  int minIndex = 0;
  int maxIndex = 0;
  /// Deactivates the slots that are far out of view.
  bool cullContent = false;
  /// With the slot, its place among the slots, and the real index that it is to show.
  std::function<void(Object& slot, int wrapIndex, int realIndex)> onInitializeItem;

 protected:
  struct Pass {
    /// The highest real index that a slot may be moved to.
    int lastToMoveTo;
    /// Moves a slot by as many spans as it takes, instead of one.
    bool catchesUp = false;
    /// Also refreshes the slots that stay, and hides those outside `minIndex` to `lastToShow`.
    bool refreshes = false;
    int lastToShow = 0;
  };

  void Wrap(const Pass& pass);

 private:
  void OnCreate() override;
  void OnStart() override;

  void LayOut(const std::vector<Object*>& ordered);
  /// False when the slot would have to move beyond the items, and so stays.
  bool WrapSlot(int wrapIndex, float center, const Pass& pass);
  void UpdateItem(int wrapIndex);
  bool IsInRange(int realIndex, int last) const;
  int RealIndexAt(float offset) const;
  float Along(Vec2 vector) const { return IsHorizontal() ? vector.x : vector.y; }
  Vec2 OnAxis(float offset) const { return IsHorizontal() ? Vec2{offset, 0} : Vec2{0, offset}; }

  Handle<ScrollView> view;
  std::vector<Handle<Object>> slots;
};

}  // namespace cw
