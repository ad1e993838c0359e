#pragma once

#include "engine/scene/component.h"

namespace cw {

class Panel;

/// Keeps the rig on its object a fixed step above a panel, by default the nearest.
class UISpineDepthAdjust : public Component {
 public:
  void RefreshAdjustSorting();

  /// Reads `order-delta`, `adjust-order`, and `base-panel`: the reference of another panel.
  void Bind(Binder& bind) override;

  Handle<Panel> BasePanel;
  int sortOrderDelta = 0;
  bool adjustSortOrder = true;

 private:
  void OnStart() override;
  void OnLateUpdate() override { RefreshAdjustSorting(); }
};

}  // namespace cw
