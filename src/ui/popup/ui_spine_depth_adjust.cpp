/*
 * Every late update copies a panel's sorting order, plus a fixed delta, to the drawable on the
 * same object, so a later change of the panel's order is followed too.
 */
#include "ui/popup/ui_spine_depth_adjust.h"

#include "engine/scene/drawable.h"
#include "engine/scene/scene.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(UISpineDepthAdjust);

void UISpineDepthAdjust::RefreshAdjustSorting() {
  auto* rig = Owner().Get<Drawable>();
  if (!adjustSortOrder || !BasePanel || rig == nullptr) return;
  rig->SetSortingOrder(BasePanel->SortingOrder() + sortOrderDelta);
}

void UISpineDepthAdjust::Bind(Binder& bind) {
  bind.Value("order-delta", sortOrderDelta);
  bind.Value("adjust-order", adjustSortOrder);
  if (std::string name; bind.Value("base-panel", name)) bind.Ref(name, BasePanel);
}

void UISpineDepthAdjust::OnStart() {
  // A panel bound by reference wins; the search upwards only fills a gap.
  if (!BasePanel) BasePanel = UIHelper::GetParentPanel(Owner());
}

}  // namespace cw
