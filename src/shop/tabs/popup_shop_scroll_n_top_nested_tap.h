#pragma once

#include <span>
#include <string_view>

#include "shop/tabs/popup_shop_base_nested_tap.h"
#include "shop/tabs/shop_cells.h"

namespace cw {

class Grid;
class ScrollView;

/// The chest tab: a list of cells, and above it a place for the card offers.
class PopupShopScrollNTopNestedTap : public PopupShopBaseNestedTap {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/ChestTab";

  Object& TopContentParent() const { return *TopContentParentTransform; }
  /// The list scrolls to `focusIndex` now, and again at every redraw.
  void Init(std::string_view cellTemplate, std::span<const ShopRow* const> datas, int focusIndex);
  bool IsAvailable() const override { return itemList.AnyAvailable(); }
  void UpdateContent() override;

  void Bind(Binder& bind) override;

 private:
  Handle<Object> TopContentParentTransform;
  Handle<Grid> ContentParentGrid;
  Handle<ScrollView> scrollView;
  ShopCells itemList;
};

}  // namespace cw
