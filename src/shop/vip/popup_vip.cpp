/*
 * Shows a VIP offer, starts its purchase and redraws itself after a successful one. Show stores
 * the row and the hide callback, which the buy and close handlers use later.
 */
#include "shop/vip/popup_vip.h"

#include <utility>

#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "platform/analytics/firebase_helper.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(PopupVip);

void PopupVip::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("priceLabel", priceLabel);
  bind.Ref("btnBuy", btnBuy);
  bind.Click("OnClickBuy", &PopupVip::OnClickBuy);
}

void PopupVip::Show(const ShopRow* shopInfo, std::string_view senderType, Action hideCB) {
  KeepHideCallback(std::move(hideCB));
  // Must be set before DrawPrice, which reads it.
  currentShopInfo = shopInfo;
  DrawPrice();
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::CLICK, "vip",
      {{"ref", std::string(senderType)}, {"season", Format("{0:D3}", CurrentGameType())}});
  popup_base_ui::Show();
}

void PopupVip::DrawPrice() {
  priceLabel->SetText(VipOffer::PriceText(kind, currentShopInfo));
  // Greyed once bought: it only says that the VIP is in effect.
  btnBuy->SetEnabled(!VipOffer::IsActive(kind));
}

void PopupVip::OnClickBuy() {
  if (!is_valid_popup() || currentShopInfo == nullptr || VipOffer::IsActive(kind)) return;
  // `kind` is copied into the completion, so the right VIP is granted even when the window no
  // longer exists.
  Me::Home().shopData.BuyAdsSkip(
      currentShopInfo, [popup = Handle<PopupVip>(this), kind = kind](PurchaseResult result) {
        OnBuyComplete(popup, kind, result);
      });
}

void PopupVip::OnBuyComplete(const Handle<PopupVip>& popup, VipOffer::Kind kind,
                             PurchaseResult result) {
  VipOffer::Complete(kind, "popup", result);
  // The handle matters only for the redraw; the grant above needs no window.
  if (popup && result == PurchaseResult::Success) popup->DrawPrice();
}

void PopupVip::OnClickClose() {
  // A blocked close returns before the callback is taken, so it is kept for the next try.
  if (!is_valid_popup() || IsCloseBlocked()) return;
  // Emptied before it runs, so a repeated close cannot run it twice. It runs before the base class
  // closes the window.
  if (Action hideCB = std::exchange(_hideCB, nullptr)) hideCB();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
