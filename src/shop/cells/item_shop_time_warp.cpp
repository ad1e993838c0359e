/*
 * Shows and sells a time warp, which pays at once the gold of a number of production seconds. Init
 * draws the cell from its shop row, and DrawPrice alone refreshes the button while a free warp
 * counts down. After a purchase the gold is worked out again from the record instead of taken from
 * the label, so it reflects the boost at that moment.
 */
#include "shop/cells/item_shop_time_warp.h"

#include <algorithm>
#include <string>

#include "core/time_util.h"
#include "core/util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "shop/cells/shop_price_button.h"
#include "shop/popup_shop.h"
#include "state/me.h"
#include "state/saturate.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

CW_COMPONENT(ItemShopTimeWarp);

void ItemShopTimeWarp::Bind(Binder& bind) {
  PopupShopBaseItem::Bind(bind);
  bind.Ref("item2DSprite", item2DSprite);
  bind.Ref("btnBuy", buyButton);
  bind.Ref("rewardTimeLabel", rewardTimeLabel);
  bind.Ref("lbDuration", lbDuration);
  bind.Ref("rewardStageCurrencyLabel", rewardStageCurrencyLabel);
  bind.Ref("rewardStageCurrencyObject", rewardStageCurrencyObject);
}

BigInt ItemShopTimeWarp::RewardOf(const ShopRow& row) {
  const UserData& record = Me::Home();
  // Boosted seconds count twice, up to the warp's own length: a warp of 3600 seconds with 1800 of
  // boost left pays for 5400, and with 9000 left for 7200. The saturating sum keeps long warps
  // from overflowing.
  const int boosted = std::min(record.MultiplierActivationTime(), row.ItemValue);
  return record.CurrentStageData->GetOfflineGoldTemp(SaturatingAdd(row.ItemValue, boosted), false,
                                                     false);
}

void ItemShopTimeWarp::Init(const ShopRow* row) {
  shopInfo = row;
  item2DSprite->SetPicture(row->Img);
  DrawPrice();
  if (const ItemRow* item = Metadata::Item().GetInfo(row->ItemIdx)) {
    rewardTimeLabel->SetKey(item->NameKey);
  }
  lbDuration->SetText(TimeUtil::GetTimeStringFromIntSec(row->ItemValue, /*bigTimeOnly=*/true));
  rewardStageCurrencyObject->SetActive(Me::Home().CurrentStageData->IsEquipCreateManager());
  rewardStageCurrencyLabel->SetText("+ " + Util::ConvertNumberToShort(RewardOf(*row)));
}

void ItemShopTimeWarp::DrawPrice() {
  // An item price has no countdown, so this path leaves the two countdown flags alone.
  if (!shopInfo->IsTimePriceType()) {
    return buyButton->ShowItemPrice(shopInfo->PriceIdx, shopInfo->PriceValue);
  }
  const int remaining = Me::Home().shopData.GetRemainingFreeTimewarpSec(shopInfo->Time_idx);
  isCountingDown = remaining > 0;
  isAdsAvailable = !isCountingDown;
  buyButton->ShowTimePrice(remaining);
}

void ItemShopTimeWarp::OnEnable() {
  // The boost and the countdown may have moved on while the cell was disabled. The row is null
  // until the first Init.
  if (shopInfo != nullptr) Init(shopInfo);
}

void ItemShopTimeWarp::OnUpdate() {
  if (!isCountingDown || !ticker.Tick()) return;
  DrawPrice();
  // The countdown ended on this tick, so the whole cell is drawn once more and later updates stop
  // at the check above.
  if (!isCountingDown) Init(shopInfo);
}

void ItemShopTimeWarp::OnClickBuy() {
  Me::Home().shopData.BuyTimeReward(
      shopInfo, [cell = Handle<ItemShopTimeWarp>(this), row = shopInfo](PurchaseResult result) {
        OnBuyComplete(cell, *row, result);
      });
}

void ItemShopTimeWarp::OnBuyComplete(const Handle<ItemShopTimeWarp>& cell, const ShopRow& row,
                                     PurchaseResult result) {
  if (result == PurchaseResult::Failed) return;
  if (cell) cell->Init(&row);
  Me::Home().AddGold(RewardOf(row));
  MainUI& hub = *TycoonFacade::mainUI();
  // Without the cell there is no button to start from, so the coins fly from the zero position.
  hub.SpreadGoldObjects(cell ? cell->buyButton->Owner().WorldPosition() : Vec2{}, kFlyingCoins, 1,
                        true);
  // The rest concerns only warps on a timer, which count as ad rewards; those bought with items
  // end here.
  if (!row.IsTimePriceType()) return;

  hub.UpdateShopAds(true);
  if (PopupShop* shop = PopupShop::Current()) shop->UpdatePopupShop();
  ReportAdReward("timewarp_" + std::to_string(row.key));
}

}  // namespace cw
