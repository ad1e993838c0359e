#include <utility>

#include "engine/scene/object.h"
#include "mainscreen/main_ui.h"
#include "shop/chests/popup_buy_chest.h"
#include "shop/popup_shop.h"
#include "shop/shortage/popup_connect_shop.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/shop/shop_info.h"

namespace cw {

void MainUI::OpenShopPopup(bool isShowArrows, Action onShopClose, FocusTapIndexData focusTapIndex,
                           int detailFocusIndex) {
  // A card that was opened from the shop closes it, and asks for another tab in the same frame:
  // a shop on its way out makes room for the new one.
  if (ShopPopup && !ShopPopup->Owner().IsDoomed() && !ShopPopup->IsClosing()) return;
  ShopPopup = CreatePopup<PopupShop>(PopupShop::kTemplate);
  if (!ShopPopup) return;
  ShopPopup->DetailFocusIndex = detailFocusIndex;
  ShopPopup->Show(isShowArrows, std::move(onShopClose), focusTapIndex);
}

void MainUI::OpenBuyChestPopup(std::string_view title, const ShopRow& shopInfo, int priceType,
                               int priceValue, int timeIdx, Color bannerColor, Color outlineColor,
                               Action onEventBuy) {
  if (Metadata::Chest().GetInfo(shopInfo.ItemIdx) == nullptr) return;
  if (auto* popup = CreatePopup<PopupBuyChest>(PopupBuyChest::kTemplate)) {
    popup->Show(title, shopInfo, priceType, priceValue, timeIdx, bannerColor, outlineColor,
                std::move(onEventBuy));
  }
}

void MainUI::OpenConnectShopPopup(int cardIdx, ShowingCallback /*onEventShowing*/, Action onClose,
                                  bool isOpenRelated) {
  auto* popup = CreatePopup<PopupConnectShop>(PopupConnectShop::kTemplate);
  if (popup == nullptr) return;
  popup->onEventClose.Set(std::move(onClose));
  popup->Show(cardIdx);
  if (isOpenRelated) popup->setOpenRelated();
}

}  // namespace cw
