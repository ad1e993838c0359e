#pragma once

#include <string_view>

#include "shop/cells/popup_shop_base_item.h"
#include "state/ports.h"

namespace cw {

class Button;
class Label;

/// The one cell of the shop's VIP tab.
class PopupShopVip : public PopupShopBaseItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/VipCell";

  /// Without a row the cell shows no price, and its button does nothing.
  void Init(const ShopRow* row) override;
  Object* GetButtonObject() const override;
  void OnClickBuy() override;

  void Bind(Binder& bind) override;

 private:
  static void OnBuyComplete(const Handle<PopupShopVip>& cell, PurchaseResult result);

  Handle<Label> priceLabel;
  Handle<Button> btnBuy;
};

}  // namespace cw
