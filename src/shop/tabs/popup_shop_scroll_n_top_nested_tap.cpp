/*
 * Builds a scrolling list of shop cells and brings a chosen row into view. The scroll hangs on the
 * grid's reposition signal, so Init and UpdateContent both trigger it by repositioning the grid.
 */
#include "shop/tabs/popup_shop_scroll_n_top_nested_tap.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"

namespace cw {
namespace {

/// How much of what lies above the focused row stays in view.
constexpr float kFocusMargin = 195;

}  // namespace

CW_COMPONENT(PopupShopScrollNTopNestedTap);

void PopupShopScrollNTopNestedTap::Bind(Binder& bind) {
  PopupShopBaseNestedTap::Bind(bind);
  bind.Ref("TopContentParentTransform", TopContentParentTransform);
  bind.Ref("ContentParentGrid", ContentParentGrid);
  bind.Ref("scrollView", scrollView);
}

void PopupShopScrollNTopNestedTap::Init(std::string_view cellTemplate,
                                        std::span<const ShopRow* const> datas, int focusIndex) {
  for (const ShopRow* row : datas) itemList.Add(ContentParent(), cellTemplate, row);

  const float rowTop = static_cast<float>(focusIndex) * ContentParentGrid->CellSize().y;
  // With cells 300 high, index 2 gives 600 - 195 = 405. Index 0 would give -195, which is raised
  // to 0, the top.
  const Vec2 focus{0, std::max(0.0f, rowTop - kFocusMargin)};
  // Connected before the first Reposition, which would otherwise pass without scrolling.
  ContentParentGrid->onReposition.Set(this, [this, focus] { scrollView->SpringTo(focus); });
  ContentParentGrid->Reposition();
}

void PopupShopScrollNTopNestedTap::UpdateContent() {
  itemList.Redraw();
  ContentParentGrid->Reposition();
}

}  // namespace cw
