#pragma once

#include "engine/scene/component.h"

namespace cw {

/// Keeps a panel inside a window, or any other subtree, a fixed step above the panel around it.
class UIPanelSortOrderAdjust : public Component {
 public:
  void RefreshSortingOrder();

  /// Reads `order-delta`, `depth-delta`, `adjust-order` and `adjust-depth`.
  void Bind(Binder& bind) override;

  int depthDelta = 0;
  int sortOrderDelta = 0;
  bool adjustDepth = false;
  bool adjustSortOrder = true;

 private:
  // Late, so that a window opened during the updates is right in its first picture.
  void OnLateUpdate() override { RefreshSortingOrder(); }
};

}  // namespace cw
