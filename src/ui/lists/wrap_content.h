#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "ui/lists/ui_custom_wrap_content.h"
#include "ui/lists/ui_wrap_content_scroll_view.h"
#include "ui/ui_helper.h"

namespace cw {

/// Binds a list of `Data` to a recycled list whose slots carry the component `Slot`.
template <class Data, class Slot>
class WrapContent : public Tracked {
 public:
  enum class Direction { LeftToRight, UpToDown };
  using OnCreateSlot = std::function<void(int wrapIndex, Slot& slot)>;
  using OnRefreshSlot = std::function<void(Slot& slot, const Data& data)>;
  using OnResetSlot = std::function<void(Slot& slot)>;

  /// Makes enough copies of `prefabItem` to fill the view, or `fixed_wrap_count`. The slots of an
  /// earlier call are kept if they are as many.
  void Create(ScrollView& scroll, RecycledList& list, Direction dir, const Object& prefabItem,
              const OnCreateSlot& onCreateSlot = {}, int fixed_wrap_count = 0) {
    wrapScroll = &scroll;
    wrapContent = &list;
    direction = dir;
    const int count = fixed_wrap_count > 0 ? fixed_wrap_count : SlotsToFillView();
    if (count != std::ssize(slots)) MakeSlots(prefabItem, count);
    for (int i = 0; i < count; ++i) {
      Unpark(i);
      if (onCreateSlot) onCreateSlot(i, *slots[i]);
    }
    list.onInitializeItem = WhileAlive(this, std::bind_front(&WrapContent::OnInitializeItem, this));
  }

  /// Shows new items from the start.
  void Refresh(std::vector<Data> items, OnRefreshSlot refreshSlot) {
    datas = std::move(items);
    onRefreshSlot = std::move(refreshSlot);
    SetDataLimit();
    for (int i = 0; i < std::ssize(slots); ++i) {
      slotRealIndices[i] = i;
      if (i < cur_item_count()) Unpark(i);
    }
    DisableExtraSlots();
    Refresh(/*reset=*/true);
  }

  /// Refills the slots, from the start or where the view stands.
  void Refresh(bool reset) {
    if (reset) {
      wrapContent->SortAlphabetically();
      ResetScroll();
      wrapContent->WrapContent();
    } else if (UICustomWrapContent* custom = Custom()) {
      custom->RefreshCurrent();
    }
  }

  void ResetScroll() {
    if (!wrapScroll) return;
    wrapScroll->ResetPosition();
    if (auto* bars = wrapScroll->Owner().template Get<UIWrapContentScrollView>())
      bars->UpdateScrollbars();
  }

  /// The range is never a single index, which the list would take for no limit.
  void SetDataLimit() {
    const int last = std::max(1, cur_item_count() - 1);
    wrapContent->minIndex = IsRow() ? 0 : -last;
    wrapContent->maxIndex = IsRow() ? last : 0;
    wrapContent->SetExtent(cur_item_count());
    if (UICustomWrapContent* custom = Custom()) custom->data_count = cur_item_count();
  }

  /// Parks the slots that have no item.
  void DisableExtraSlots() {
    if (datas.size() >= slots.size()) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slotRealIndices[i] < cur_item_count()) continue;
      if (onResetSlot) onResetSlot(*slots[i]);
      slots[i]->Owner().SetActive(false);
      slots[i]->Owner().SetParent(&dummyPanel());
    }
  }

  void InsertData(Data item, const std::function<bool(const Data&, const Data&)>& isBefore = {}) {
    datas.push_back(std::move(item));
    if (isBefore) std::ranges::stable_sort(datas, isBefore);
    const auto parked = std::ranges::find_if(slots, [this](const Handle<Slot>& slot) {
      return slot->Owner().Parent() != &wrapContent->Owner();
    });
    if (parked != slots.end()) Unpark(parked - slots.begin());
    wrapContent->SortAlphabetically();
    SetDataLimit();
    Refresh(/*reset=*/false);
  }

  /// With `scroll`, a view at the end of the list moves back by what was removed.
  void RemoveAll(const std::function<bool(const Data&)>& predicate,
                 const std::function<void(const Data&)>& onRemoveData = {}, bool scroll = true) {
    for (const Data& item : datas) {
      if (onRemoveData && predicate(item)) onRemoveData(item);
    }
    const auto removed = static_cast<float>(std::erase_if(datas, predicate));
    if (removed == 0) return;
    SetDataLimit();
    maxDisplayRealIndex = 0;
    Refresh(/*reset=*/false);
    DisableExtraSlots();
    if (!scroll || datas.size() < slots.size() || maxDisplayRealIndex < cur_item_count() - 1)
      return;
    UIWrapContentScrollView::Scroll(*wrapScroll,
                                    removed * (IsRow() ? -kStepsPerItem : kStepsPerItem));
  }

  /// The first active slot that the predicate accepts, or null.
  Slot* GetVisableSlot(const std::function<bool(const Slot&)>& predicate) const {
    for (const Handle<Slot>& slot : slots) {
      if (slot->Owner().IsActiveSelf() && predicate(*slot)) return slot.Get();
    }
    return nullptr;
  }

  void OnInitializeItem(Object& object, int /*wrapIndex*/, int realIndex) {
    const auto slot = std::find(slots.begin(), slots.end(), object.Get<Slot>());
    const bool fills = onRefreshSlot && slot != slots.end();
    const int position = fills ? std::abs(realIndex) : realIndex;
    maxDisplayRealIndex = std::max(maxDisplayRealIndex, position);
    if (!fills) return;
    slotRealIndices[slot - slots.begin()] = position;
    if (position >= cur_item_count()) return;
    if (onResetSlot) onResetSlot(**slot);
    onRefreshSlot(**slot, datas[position]);
  }

  RecycledList* wrap_content() const { return wrapContent.Get(); }
  float itemSize() const { return wrapContent ? wrapContent->itemSize : 0; }
  int cur_item_count() const { return static_cast<int>(datas.size()); }
  bool initialized() const { return static_cast<bool>(wrapContent); }

  /// Where spare slots are parked.
  Object& dummyPanel() {
    if (!_dummyPanel) {
      _dummyPanel = &Object::Create("dummy", wrapContent->Owner().Parent());
      _dummyPanel->SetActive(false);
    }
    return *_dummyPanel;
  }

  /// Clears a slot before it is refilled or parked.
  OnResetSlot onResetSlot;

 private:
  static constexpr int kSpareSlots = 3;
  static constexpr float kStepsPerItem = 2.5f;

  bool IsRow() const { return direction == Direction::LeftToRight; }
  UICustomWrapContent* Custom() const {
    return dynamic_cast<UICustomWrapContent*>(wrapContent.Get());
  }

  int SlotsToFillView() const {
    const Vec2 window = wrapScroll->Owner().Size();
    return static_cast<int>(std::ceil((IsRow() ? window.x : window.y) / itemSize())) + kSpareSlots;
  }

  void MakeSlots(const Object& prefabItem, int count) {
    UIHelper::DestroyChildren(wrapContent->Owner());
    if (_dummyPanel) UIHelper::DestroyChildren(*_dummyPanel);
    slots.clear();
    slotRealIndices.clear();
    for (int i = 0; i < count; ++i) {
      slots.emplace_back(UIHelper::AddChild<Slot>(&wrapContent->Owner(), prefabItem));
      // Padded, so that the order of the names is the order of creation.
      slots.back()->Owner().SetName(fmt::format("{:03}", i));
      slotRealIndices.push_back(i);
    }
  }

  void Unpark(std::size_t index) {
    Object& object = slots[index]->Owner();
    if (object.Parent() != &wrapContent->Owner()) object.SetParent(&wrapContent->Owner());
    object.SetActive(true);
  }

  Handle<ScrollView> wrapScroll;
  Handle<RecycledList> wrapContent;
  Direction direction = Direction::LeftToRight;
  OnRefreshSlot onRefreshSlot;
  std::vector<Data> datas;
  std::vector<Handle<Slot>> slots;
  /// The position in `datas` that each slot showed last.
  std::vector<int> slotRealIndices;
  Handle<Object> _dummyPanel;
  int maxDisplayRealIndex = 0;
};

}  // namespace cw
