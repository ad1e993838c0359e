/*
 * Shows the package on offer, with its chest, second reward, price and remaining time, and sells
 * it. SetData reads the package from PackageItemManager and fills the page; while the page is
 * enabled, the countdown calls UpdateTime, which redraws the time or closes the page through
 * OnClose. A click starts the store purchase, and on success OnBuyCompelete grants the package and
 * closes the page.
 */
#include "shop/packages/package_component.h"

#include <algorithm>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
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
#include "tables/rewards/item_info.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"

namespace cw {

CW_COMPONENT(PackageComponent);

void PackageComponent::Bind(Binder& bind) {
  bind.Ref("popupTitleLabel", popupTitleLabel);
  bind.Ref("bargainPriceLabel", bargainPriceLabel);
  bind.Ref("bargainLimitTimeLabel", bargainLimitTimeLabel);
  bind.Ref("lbBoxCnt", lbBoxCnt);
  bind.Ref("lbReward", lbReward);
  bind.Refs("lbChestReward", lbChestReward);
  bind.Refs("spChestReward", spChestReward);
  bind.Ref("lbChestReward_0", lbChestReward_0);
  bind.Ref("stickerObject", spMark);
  bind.Ref("spReward", spReward);
  bind.Ref("spChestReward_0", spChestReward_0);
  bind.Ref("spBox", spBox);
  bind.Click("OnClickBuy", &PackageComponent::OnClickBuy);
}

// Paired with OnDisable, so a disabled page gets no ticks.
void PackageComponent::OnEnable() { countdown.Follow(*this, &PackageComponent::UpdateTime); }

void PackageComponent::OnDisable() { countdown.Stop(*this); }

void PackageComponent::SetData(bool shop) {
  _shop = shop;
  const PackageRow* row = PackageItemManager::cachedTableData();
  if (row == nullptr) return;
  if (const ShopRow* shopRow = Metadata::Shop().GetInfo(row->shopidx)) {
    spMark->Show(*shopRow);
    bargainPriceLabel->SetText(IAPProductstTable::PriceText(shopRow->PurchaseKey));
  }
  popupTitleLabel->SetKey(row->PackageName);

  const auto& rewards = row->Rewards;
  // The first reward is taken as the chest and the second as an item; further ones are not drawn.
  if (!rewards.empty()) {
    lbBoxCnt->SetText(PackageLook::Times(rewards[0].rewardValue));
    DrawChest(rewards[0].rewardType);
  }
  if (rewards.size() > 1) {
    lbReward->SetText(PackageLook::Times(rewards[1].rewardValue));
    spReward->SetPicture(PackageLook::ItemIcon(rewards[1].rewardType));
  }
  // If the offer has already ended, this calls OnClose during SetData.
  UpdateTime(PackageItemManager::RemainingSeconds());
  PackagePurchase::ReportFirstView(*row);
}

void PackageComponent::DrawChest(int chestIdx) {
  const ChestRow* chest = Metadata::Chest().GetInfo(chestIdx);
  if (chest == nullptr) return;
  spBox->SetPicture(chest->Img);
  // The shorter list sets the limit, so labels beyond the chest's values keep their text.
  const std::size_t lines = std::min(lbChestReward.size(), chest->RewardMinValues.size());
  for (std::size_t line = 0; line < lines; ++line) {
    // A minimum of 20 reads "20+".
    lbChestReward[line]->SetText(std::to_string(chest->RewardMinValues[line]) + "+");
  }
  // After the headline item come the plain cards, then the chest's two further lines.
  std::vector<std::string> icons{chest->CardImg};
  // With three random values the list ends up with three icons: the card's and those of entries 1
  // and 2.
  for (std::size_t line = 1; line < chest->RandomValues.size(); ++line) {
    icons.push_back(chest->RandomValues[line].Img);
  }
  for (std::size_t icon = 0; icon < spChestReward.size() && icon < icons.size(); ++icon) {
    spChestReward[icon]->SetPicture(icons[icon]);
  }

  // Without a headline item, its picture and label stay as they were.
  if (chest->FirstRewardIdx <= 0) return;
  spChestReward_0->SetPicture(PackageLook::ItemIcon(chest->FirstRewardIdx));
  if (DataIndex::IsNut(chest->FirstRewardIdx)) {
    lbChestReward_0->SetText(ConstString::GetUpgradeItemName());
  } else if (const auto* item = Metadata::Item().GetInfo(chest->FirstRewardIdx)) {
    lbChestReward_0->SetText(item->Name());
  }
}

// One second left still shows a time; 0 closes the page, if OnClose is set.
void PackageComponent::UpdateTime(int time) {
  if (time > 0) {
    bargainLimitTimeLabel->SetText(TimeUtil::GetTimeTopStringFromIntSec(time));
  } else if (OnClose) {
    OnClose();
  }
}

void PackageComponent::OnClickBuy() {
  // The offer may have ended since the countdown's last tick: then the page closes instead.
  if (const int remaining = PackageItemManager::RemainingSeconds(); remaining <= 0) {
    return UpdateTime(remaining);
  }
  const PackageRow& row = *PackageItemManager::cachedTableData();
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // The index and the flag are copied at the click, so the completion grants the package that was
  // bought even if the offer or the page has changed since.
  InAppPurchaseManager::BuyProductID(
      Metadata::Shop().GetInfo(row.shopidx),
      [view = Handle<PackageComponent>(this), packageIdx = row.Index,
       shop = _shop](PurchaseResult result) { OnBuyCompelete(view, packageIdx, shop, result); });
}

void PackageComponent::OnBuyCompelete(const Handle<PackageComponent>& view, int packageIdx,
                                      bool shop, PurchaseResult result) {
  // Lifted for every result, since OnClickBuy raised it before the store was asked.
  TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
  if (result != PurchaseResult::Success) return;
  PackagePurchase::GrantRotatingOffer(packageIdx, /*setsBuyer=*/true, shop ? "shop" : "popup");
  // The grant does not need the page; only closing it does.
  if (view && view->OnClose) view->OnClose();
}

}  // namespace cw
