#pragma once

#include "engine/scene/component.h"

namespace cw {

/// The kinds of UI. They do not stack in this order: see the table behind `GetSortingOrder`.
enum class UIType {
  SCENE_BASE_UI,
  NORMAL,
  INFO_UI,
  SHOP,
  CHARGE,
  EVENT_UI,
  MAIN_TOOLTIP,
  PURCHASE_RESOURCE,
  DROP_RESOURCE,
  TOAST_MESSAGE,
  TOAST_MESSAGE_BOTTOM,
  HUD_RESOURCE,
  LOADING,
  SCENE_CHANGE,
  ALL_LOCK_UI,
  TOP_UI,
};

/// Puts the panel of its object at the sorting order and depth of its kind of UI, when created.
/// There is no stack of windows: these two numbers alone decide which is in front.
class UIPanelSortOrderSetter : public Component {
 public:
  static int GetSortingOrder(UIType type);
  static int GetDepth(UIType type);

  void RefreshSortingOrder();
  /// Moves the whole window just above the front-most one that the back key knows.
  void AdjustToTop();
  void AddExtraDepth(int sortOrder, int depth, bool refreshBackButtons);

  int SortingOrder() const { return GetSortingOrder(sortingOrderType) + sortOrderDelta; }
  /// The panel's own, unless this setter adjusts it.
  int Depth() const;

  /// Reads `kind`, `order-delta`, `depth-delta`, `adjust-depth` and `auto-top`.
  void Bind(Binder& bind) override;

  UIType sortingOrderType = UIType::NORMAL;
  int depthDelta = 0;
  int sortOrderDelta = 0;
  bool adjustDepth = false;
  bool autoAdjustTop = false;

 private:
  void OnCreate() override;
};

}  // namespace cw
