#pragma once

#include <string_view>

#include "shop/vip/vip_offer.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Label;
struct ShopRow;

/// The offer of the VIP, and of the event's VIP: one purchase, and no more ads.
class PopupVip : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/Popupvip";

  /// `hideCB` runs when the player closes the window, so that its opener can redraw.
  void Show(const ShopRow* shopInfo, std::string_view senderType, Action hideCB);

  void OnClickBuy();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 protected:
  using popup_base_ui::Show;
  void KeepHideCallback(Action hideCB) { _hideCB = std::move(hideCB); }
  /// After a purchase, whether or not the window is still open.
  static void OnBuyComplete(const Handle<PopupVip>& popup, VipOffer::Kind kind,
                            PurchaseResult result);
  void DrawPrice();

  Handle<Label> priceLabel;
  Handle<Button> btnBuy;
  const ShopRow* currentShopInfo = nullptr;
  VipOffer::Kind kind = VipOffer::Kind::Main;

 private:
  Action _hideCB;
};

}  // namespace cw
