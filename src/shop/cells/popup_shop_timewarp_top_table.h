#pragma once

#include <string_view>

#include "shop/cells/item_shop_time_warp.h"

namespace cw {

/// The large, free time warp at the head of its table.
class PopupShopTimewarpTopTable : public ItemShopTimeWarp {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/TimeWarpTopCell";

  void Init(const ShopRow* row) override;
  void OnHoverOut() { Init(shopInfo); }

  void Bind(Binder& bind) override;

 private:
  Handle<Object> spDot;
};

}  // namespace cw
