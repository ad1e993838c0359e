/*
 * Pays bought packages into the player's record, counts the purchase and reports it. Currency
 * icons and reward popups are display only, and are skipped when there is no main screen. The
 * three grants differ in what they end: the rotating one closes the current offer, the fixed one
 * leaves that offer alone, and the last-event one hides its button.
 */
#include "shop/packages/package_purchase.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "shop/packages/package_item_manager.h"
#include "state/me.h"
#include "state/reward_data.h"
#include "state/shop_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"

namespace cw::PackagePurchase {
namespace {

constexpr int kOfferIcons = 20;
constexpr int kFixedPackageIcons = 10;

bool IsCurrencyReward(int itemIdx) {
  return DataIndex::IsCash(itemIdx) || itemIdx == DataIndex::GoldIdx || DataIndex::IsNut(itemIdx);
}

void GrantCurrency(UserData& record, const PackageRow::Reward& reward) {
  // Gold goes through AddGold as a BigInt; cash and nuts are kept as item counts.
  if (reward.rewardType == DataIndex::GoldIdx) {
    record.AddGold(BigInt(reward.rewardValue));
  } else {
    record.AddItemCount(reward.rewardType, reward.rewardValue);
  }
}

void FlyIcons(int itemIdx, int count) {
  MainUI* hub = TycoonFacade::mainUI();
  // Callers have already paid the currency into the record, so only the animation is lost here.
  if (hub == nullptr) return;
  if (DataIndex::IsCash(itemIdx)) {
    hub->SpreadCashObjects(count, 1, true);
  } else if (itemIdx == DataIndex::GoldIdx) {
    hub->SpreadGoldObjects(count, 1, true);
  } else if (DataIndex::IsNut(itemIdx)) {
    hub->SpreadNutObjects(count, 1, true);
  }
}

void ReportPurchase(int packageIdx, std::string_view spot) {
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::PURCHASE, "inapp",
                                        TycoonHelper::GetInappParam("package", packageIdx, spot));
}

}  // namespace

void GrantRotatingOffer(int packageIdx, bool setsBuyer, std::string_view spot) {
  UserData& record = Me::Home();
  // The buyer mark and the purchase count are written before the row is looked up, so they hold
  // even when the table has no such row.
  if (setsBuyer) record.packageData.setIsBMUser(true);
  record.packageData.addPackageBuy(packageIdx);

  if (const PackageRow* row =
          Metadata::Package().GetData(PackageItemManager::CurrentPackageType(), packageIdx)) {
    // Only the last currency counts, and it is paid here, so that closing the chest early, or
    // doubling it, loses nothing.
    const PackageRow::Reward* extra = nullptr;
    // Each match replaces the one before: with 100 cash listed ahead of 50 gold, only the 50 gold
    // is paid.
    for (const PackageRow::Reward& reward : row->Rewards) {
      if (IsCurrencyReward(reward.rewardType)) extra = &reward;
    }
    if (extra != nullptr) GrantCurrency(record, *extra);
    const int extraIdx = extra != nullptr ? extra->rewardType : 0;

    bool isChestOpened = false;
    for (const PackageRow::Reward& reward : row->Rewards) {
      if (!DataIndex::IsChest(reward.rewardType)) continue;
      Action flyExtra;
      // Only the first chest carries the icons, so a row with two chests shows them once. The
      // callback may run after this function has returned, so it holds the index by value.
      if (!isChestOpened) flyExtra = [extraIdx] { FlyIcons(extraIdx, kOfferIcons); };
      ShopData::OpenChestReward(reward.rewardType, 1, std::move(flyExtra));
      isChestOpened = true;
    }
    // Without a chest there is no closing to wait for, so the icons fly now.
    if (!isChestOpened) FlyIcons(extraIdx, kOfferIcons);
  }

  if (PackageItemManager* manager = PackageItemManager::Instance()) {
    // SetBoughtItem marks the record too, and also stops the countdown; without a manager only the
    // mark is left to make.
    manager->SetBoughtItem();
  } else {
    record.packageData.SetBought();
  }
  ReportPurchase(packageIdx, spot);
}

void GrantFixedPackage(const PackageRow& package) {
  UserData& record = Me::Home();
  record.packageData.addPackageBuy(package.Index);

  RewardList lines;
  // Unlike in the rotating offer, every currency is paid: 100 cash and 50 gold both arrive.
  for (const PackageRow::Reward& reward : package.Rewards) {
    if (IsCurrencyReward(reward.rewardType)) {
      GrantCurrency(record, reward);
      FlyIcons(reward.rewardType, kFixedPackageIcons);
    } else {
      TycoonHelper::AddRewardListItem(CurrentGameType(), lines, reward.rewardType,
                                      reward.rewardValue, 0);
    }
  }
  // A time warp's line is gold beyond the range of an item count.
  record.Grant(lines);
  MainUI* hub = TycoonFacade::mainUI();
  // The list is moved away here, so Grant has to read it first. A package of currencies alone
  // opens no popup.
  if (!lines.empty() && hub != nullptr) hub->OpenRewardPopup(std::move(lines));
  ReportPurchase(package.Index, {});
}

void GrantLastEventPack(const PackageRow& package) {
  UserData& record = Me::Home();
  RewardList lines;
  for (const PackageRow::Reward& reward : package.Rewards) {
    // Read before the addition, because the line carries the count held earlier: 10 held and 5
    // granted give a line with 5 and 10. If the same type follows again, its line starts from 15.
    const int before = record.GetItemCount(reward.rewardType);
    record.AddItemCount(reward.rewardType, reward.rewardValue);
    lines.emplace_back(reward.rewardType, BigInt(reward.rewardValue), BigInt(before), 0);
  }
  MainUI* hub = TycoonFacade::mainUI();
  if (hub != nullptr) hub->OpenRewardPopup(std::move(lines));
  record.packageData.addPackageBuy(DataIndex::LastPassPackIdx);
  if (PackageItemManager* manager = PackageItemManager::Instance()) {
    manager->LastEventPackActive(false);
  }
  ReportPurchase(DataIndex::LastPassPackIdx, "popup");
}

void ReportFirstView(const PackageRow& package) {
  PackageData& offer = Me::Home().packageData;
  // The flag belongs to the record's current offer while the event names the package passed in, so
  // the caller must pass that offer's row.
  if (offer.isPackageView()) return;
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::PRODUCTUP, "inapp",
                                        TycoonHelper::GetInappParam("package", package.Index));
  offer.SetPackageView();
}

}  // namespace cw::PackagePurchase
