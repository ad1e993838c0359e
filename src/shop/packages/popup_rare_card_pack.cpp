/*
 * Draws the current rotating offer, keeps its remaining time up to date and sells it.
 * showRareCardPack fills the view from the cached package row, then the countdown feeds
 * UpdateTime, which closes the host through OnClose once no time is left. A click checks the time
 * again, raises the loading dim and starts the store purchase; the callback lowers the dim, grants
 * the offer and closes the host.
 */
#include "shop/packages/popup_rare_card_pack.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/store/iap_products_table.h"
#include "shop/cells/shop_sticker.h"
#include "shop/packages/package_look.h"
#include "shop/packages/package_purchase.h"
#include "shop/store/in_app_purchase_manager.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"

namespace cw {

CW_COMPONENT(PopupRareCardPack);

void PopupRareCardPack::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("lbPackEvent", lbPackEvent);
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbTime", lbTime);
  bind.Ref("lbReward", lbReward);
  bind.Ref("lbRewardBox", lbRewardBox);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("lbExtra", lbExtra);
  bind.Ref("spExtra", spExtra);
  bind.Ref("spBox", spBox);
  bind.Click("OnClickBuy", &PopupRareCardPack::OnClickBuy);
}

void PopupRareCardPack::OnEnable() { countdown.Follow(*this, &PopupRareCardPack::UpdateTime); }

void PopupRareCardPack::OnDisable() { countdown.Stop(*this); }

void PopupRareCardPack::showRareCardPack(bool shop) {
  _shop = shop;
  lbPackEvent->SetActive(IsEventGame());
  const PackageRow* row = PackageItemManager::cachedTableData();
  if (row == nullptr) return;
  if (const ShopRow* shopRow = Metadata::Shop().GetInfo(row->shopidx)) {
    if (auto* sticker = Owner().GetInChildren<ShopSticker>(Search::All)) sticker->Show(*shopRow);
    lbPrice->SetText(IAPProductstTable::PriceText(shopRow->PurchaseKey));
  }
  lbTitle->SetKey(row->PackageName);

  // The loop doesn't stop at a match, so of several currency or gold rewards the last one stays on
  // show.
  for (const PackageRow::Reward& reward : row->Rewards) {
    if (!DataIndex::IsCurrency(reward.rewardType) && reward.rewardType != DataIndex::GoldIdx) {
      continue;
    }
    lbExtra->SetText(PackageLook::Times(reward.rewardValue));
    spExtra->SetPicture(PackageLook::ItemIcon(reward.rewardType));
  }
  // The first reward is read as a chest: its type is the chest's id and its value the number of
  // chests. The two labels are not multiplied: 3 chests with a CardFullMinCount of 50 give the
  // numbers 3 and 50, not 150.
  if (!row->Rewards.empty()) {
    const PackageRow::Reward& box = row->Rewards[0];
    lbReward->SetText(PackageLook::Times(box.rewardValue));
    if (const ChestRow* chest = Metadata::Chest().GetInfo(box.rewardType)) {
      lbRewardBox->SetText(PackageLook::Times(chest->CardFullMinCount));
      spBox->SetPicture(chest->Img);
    }
  }
  // Draws the time without waiting for a tick. If the offer has already ended this calls OnClose,
  // so a host that wants to hear of it must set OnClose before showRareCardPack.
  UpdateTime(PackageItemManager::RemainingSeconds());
  PackagePurchase::ReportFirstView(*row);
}

void PopupRareCardPack::UpdateTime(int time) {
  if (time > 0) {
    lbTime->SetText(TimeUtil::GetTimeTopStringFromIntSec(time));
  } else if (OnClose) {
    OnClose();
  }
}

void PopupRareCardPack::OnClickBuy() {
  // The offer may have ended since the countdown's last tick: then the view closes instead.
  if (const int remaining = PackageItemManager::RemainingSeconds(); remaining <= 0) {
    return UpdateTime(remaining);
  }
  const PackageRow& row = *PackageItemManager::cachedTableData();
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // The store may answer after the view is gone or the cached offer has changed, so the callback
  // takes a handle and copies of the package index and the shop flag.
  InAppPurchaseManager::BuyProductID(
      Metadata::Shop().GetInfo(row.shopidx),
      [view = Handle<PopupRareCardPack>(this), packageIdx = row.Index,
       shop = _shop](PurchaseResult result) { OnBuyCompelete(view, packageIdx, shop, result); });
}

void PopupRareCardPack::OnBuyCompelete(const Handle<PopupRareCardPack>& view, int packageIdx,
                                       bool shop, PurchaseResult result) {
  // Comes before the result check, so that a failed purchase also lifts the dim.
  TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
  if (result != PurchaseResult::Success) return;
  // Unlike the other offers, this one leaves the buyer mark as it was.
  PackagePurchase::GrantRotatingOffer(packageIdx, /*setsBuyer=*/false, shop ? "shop" : "popup");
  if (view && view->OnClose) view->OnClose();
}

}  // namespace cw
