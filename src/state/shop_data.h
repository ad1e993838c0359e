#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/ordered_map.h"
#include "state/ports.h"
#include "state/rand_card_data.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"

namespace cw {

/// A record's shop: the timers of its free slots, its card offers, and the ways to buy.
class ShopData {
 public:
  static constexpr int kRandCardCount = 3;

  explicit ShopData(int gameType);

  /// A slot is a shop row's `Time_idx`.
  bool IsPossibleOpenFreeChest(int index);
  bool IsPossibleGetTimewarp(int index);
  int GetRemainingOpenFreeChestSec(int index);
  int GetRemainingFreeTimewarpSec(int index);

  int GetRemainingResetRandomCardSec() const;
  /// The same, but 0 whenever the offer may be drawn again.
  int RemainingRefreshChestSec() const;
  bool PossibleRefreshCard() const;
  bool IsExistRandCard() const;
  /// Draws the offer again, if it is due.
  void RefreshRandCards();
  bool BuyRandCard(int slot);
  int GetPriceInRandCard(int cardIdx) const;

  /// Marks a card for which the player has bought the missing nuts.
  void SetCardUpgradeLack(int cardIdx) { cardUpgradeLack.Add(cardIdx, true); }
  void InitCardUpgradeLack(int cardIdx) { cardUpgradeLack.Remove(cardIdx); }
  bool isCardUpgradeLack(int cardIdx) const { return cardUpgradeLack.Contains(cardIdx); }

  void BuyCurrency(const ShopInfo::Info* row, PurchaseCallback done);
  /// True when the purchase began. Otherwise `done` is not called.
  bool BuyChest(const ShopInfo::Info* row, PurchaseCallback done);
  /// Only takes the price: the caller grants the time warp on success.
  void BuyTimeReward(const ShopInfo::Info* row, PurchaseCallback done);
  void BuyAdsSkip(const ShopInfo::Info* row, PurchaseCallback done);
  bool BuyPackage(const ShopInfo::Info* row, const PackageInfo::Info* package,
                  PurchaseCallback done);

  /// Draws a chest `count` times, shows what is in it and grants that to the current record.
  static void OpenChestReward(int chestIdx, int count, Action onClose = {});
  static void OpenChestReward(const ShopInfo::Info& row) { OpenChestReward(row.ItemIdx, 1); }

  /// The player may have the offer drawn again early.
  bool isResetAvailable = true;
  std::array<RandCardData, kRandCardCount> randCardList;
  OrderedMap<int, bool> cardUpgradeLack;
  /// When each slot is free again, in UTC ticks.
  std::vector<std::int64_t> PossibleOpenFreeChestTicks;
  std::vector<std::int64_t> PossibleTimewarpTicks;
  /// Part of the stored text, and nothing more.
  std::int64_t PossibleOpenFreeChestTick = 0;
  /// When the offer is drawn again, in local ticks.
  std::int64_t RefreshRandCardTick;
  int gameType;
  /// Makes the offer due whatever the time. Not stored.
  bool RefreshCardFlag = false;

 private:
  bool Pay(int itemIdx, int price);
  bool TakeFreeChest(const ShopInfo::Info& row, PurchaseCallback done);
  void OpenFreeChest(const ShopInfo::Info& row);
  /// Calls `grant` after a rewarded video, or at once for a player who has removed the ads.
  void PayWithVideo(std::function<void(ShopData&)> grant, PurchaseCallback done);
};

}  // namespace cw
