/*
 * Sets the sorting order and depth of its object in each late update, as the enclosing panel's
 * numbers plus a delta.
 */
#include "ui/popup/ui_panel_sort_order_adjust.h"

#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(UIPanelSortOrderAdjust);

void UIPanelSortOrderAdjust::RefreshSortingOrder() {
  const Panel* parent = UIHelper::GetParentPanel(Owner(), /*parent_only=*/true);
  if (parent == nullptr) return;
  if (adjustSortOrder) {
    // Computed afresh from the parent, so repeats do not add up: order 23 with a delta of 2 stays
    // 25.
    Owner().GetOrAdd<SortingGroup>().SetSortingOrder(parent->SortingOrder() + sortOrderDelta);
  }
  Panel* own = Owner().Get<Panel>();
  if (adjustDepth && own != nullptr) own->SetDepth(parent->Depth() + depthDelta);
}

void UIPanelSortOrderAdjust::Bind(Binder& bind) {
  bind.Value("order-delta", sortOrderDelta);
  bind.Value("depth-delta", depthDelta);
  bind.Value("adjust-order", adjustSortOrder);
  bind.Value("adjust-depth", adjustDepth);
}

}  // namespace cw
