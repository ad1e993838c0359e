/*
 * Opens the VIP and ad boost popups and refreshes the VIP entries of the package column. The ads
 * time popup is also tied to btnAdsX2: while it is open, the button's slider callback passes the
 * remaining time to it, and closing it removes that callback.
 */
#include <utility>

#include "mainscreen/main_ui.h"
#include "shop/boosts/ads_time_button.h"
#include "shop/boosts/popup_ads_currency.h"
#include "shop/boosts/popup_ads_time.h"
#include "shop/packages/package_item_manager.h"
#include "shop/vip/popup_vip.h"
#include "shop/vip/popup_vip_event.h"

namespace cw {

void MainUI::OpenVipPopup(const ShopRow* shopInfo, std::string_view senderType, Action hideCB) {
  if (auto* popup = CreatePopup<PopupVip>(PopupVip::kTemplate)) {
    popup->Show(shopInfo, senderType, std::move(hideCB));
  }
}

void MainUI::OpenVipPopup_Event(Action hideCB) {
  if (auto* popup = CreatePopup<PopupVipEvent>(PopupVipEvent::kTemplate)) {
    popup->showVipEventPopup(std::move(hideCB));
  }
}

void MainUI::CheckVipVisible() {
  // Without a package column there is nothing to refresh.
  if (PackageItemManager* column = PackageItemManager::Instance()) {
    column->CheckVipVisible();
    column->CheckVipEventVisible();
  }
}

void MainUI::OpenAdsCurrencyPopup(int rIdx, int level) {
  if (auto* popup = CreatePopup<PopupAdsCurrency>(PopupAdsCurrency::kTemplate)) {
    popup->Show(rIdx, level);
  }
}

void MainUI::OpenAdsTimePopup(Action onClose) {
  auto* popup = CreatePopup<PopupAdsTime>(PopupAdsTime::kTemplate);
  if (popup == nullptr) return;
  popup->onEventClose.Connect(this, [this] {
    if (btnAdsX2) btnAdsX2->onSliderUpdate = nullptr;
  });
  popup->ShowAdsTime();
  if (btnAdsX2) {
    // The button can outlive the popup, so the callback holds a handle and does nothing once the
    // popup is gone.
    btnAdsX2->onSliderUpdate = [popup = Handle<PopupAdsTime>(popup)](int remainTime) {
      if (popup) popup->UpdateSlider(remainTime);
    };
  }
  // An empty onClose is not connected, so closing never calls an empty action.
  if (onClose) popup->onEventClose.Connect(this, std::move(onClose));
}

}  // namespace cw
