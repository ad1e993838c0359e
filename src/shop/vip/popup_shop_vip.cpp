/*
 * Draws the main VIP's price and buy button, and sends a tap on to the purchase. The completion is
 * static and holds a handle instead of `this`, so it can run after the cell is gone.
 */
#include "shop/vip/popup_shop_vip.h"

#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/popup_shop.h"
#include "shop/vip/vip_offer.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(PopupShopVip);

void PopupShopVip::Bind(Binder& bind) {
  PopupShopBaseItem::Bind(bind);
  bind.Ref("priceLabel", priceLabel);
  bind.Ref("btnBuy", btnBuy);
}

void PopupShopVip::Init(const ShopRow* row) {
  shopInfo = row;
  priceLabel->SetText(VipOffer::PriceText(VipOffer::Kind::Main, row));
  btnBuy->SetEnabled(!VipOffer::IsActive(VipOffer::Kind::Main));
}

Object* PopupShopVip::GetButtonObject() const { return &btnBuy->Owner(); }

void PopupShopVip::OnClickBuy() {
  // Checked again at the tap, since the VIP may have come on after the button was last drawn.
  if (shopInfo == nullptr || VipOffer::IsActive(VipOffer::Kind::Main)) return;
  Me::Home().shopData.BuyAdsSkip(
      shopInfo,
      [cell = Handle<PopupShopVip>(this)](PurchaseResult result) { OnBuyComplete(cell, result); });
}

void PopupShopVip::OnBuyComplete(const Handle<PopupShopVip>& cell, PurchaseResult result) {
  // Called for failures too, as it also lifts the dim. It precedes the redraws, which ask whether
  // the VIP is on.
  VipOffer::Complete(VipOffer::Kind::Main, "shop", result);
  if (result == PurchaseResult::Failed) return;
  if (cell) cell->Init(cell->shopInfo);
  if (MainUI* hub = TycoonFacade::mainUI(); hub != nullptr && hub->ShopPopup) {
    hub->ShopPopup->UpdatePopupShop();
  }
}

}  // namespace cw
