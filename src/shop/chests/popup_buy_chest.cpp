/*
 * Shows a chest's contents with its price and runs the caller's action once the player agrees.
 * Show stores that action and draws either a fixed price or a countdown, which OnUpdate then
 * redraws at each tick. A click on the button runs the action first and then closes the popup.
 */
#include "shop/chests/popup_buy_chest.h"

#include <utility>

#include "core/data_index.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/cells/shop_price_button.h"
#include "shop/chests/chest_ui.h"
#include "shop/chests/popup_shop_chest_item.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(PopupBuyChest);

void PopupBuyChest::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.OptionalRef("LabelTitle", LabelTitle);
  bind.Ref("ChestUI", chestUI);
  bind.Ref("btnBuy", BtnPurchase);
  bind.Click("OnClickBuy", &PopupBuyChest::OnClickBuy);
}

void PopupBuyChest::Show(std::string_view title, const ShopRow& shopInfo, int priceType,
                         int priceValue, int time_idx, Color bannerColor, Color outlineColor,
                         Action onBuy) {
  Show();
  onEventBuy = std::move(onBuy);
  UIHelper::SetText(LabelTitle, title);
  if (const ChestRow* chest = Metadata::Chest().GetInfo(shopInfo.ItemIdx)) {
    chestUI->SetInfo(*chest, bannerColor, outlineColor);
  }
  // A fixed price needs no redrawing, so the countdown below is set up only for a time price.
  if (!DataIndex::IsTime(priceType)) return BtnPurchase->ShowItemPrice(priceType, priceValue);

  const bool isGift = PopupShopChestItem::IsTutorialGift(shopInfo);
  // The remaining seconds are read anew at each call, while the gift state stays as it was on
  // opening.
  drawCountdown = [this, time_idx, isGift] {
    BtnPurchase->ShowTimePrice(Me::Home().shopData.GetRemainingOpenFreeChestSec(time_idx), isGift);
  };
  drawCountdown();
  if (isGift) TycoonFacade::mainUI()->ShowTutorialArrow(BtnPurchase->Owner(), ARROWPOSTYPE::BOTTOM);
}

void PopupBuyChest::OnUpdate() {
  if (drawCountdown && ticker.Tick()) drawCountdown();
}

void PopupBuyChest::OnClickBuy() {
  if (!is_valid_popup()) return;
  if (onEventBuy) onEventBuy();
  OnClickClose();
}

void PopupBuyChest::OnClickClose() {
  // Emptied first, so that the base class has no close handlers left to run.
  onEventClose.Clear();
  popup_base_ui::OnClickClose();
}

}  // namespace cw
