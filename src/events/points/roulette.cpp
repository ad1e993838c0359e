/*
 * Settles a spin wholly on the event's record, with no drawing or waiting. Spin checks that the
 * player can pay, draws a prize, takes the gift or the payment, then grants. Two flags in the
 * record mark the gifts already used, and a counter there sets the point price.
 */
#include "events/points/roulette.h"

#include <algorithm>

#include "core/data_index.h"
#include "events/points/compound_price.h"
#include "state/saturate.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_roulette_info.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/shop/shop_info.h"

namespace cw::Roulette {
namespace {

/// Seed coins go first, and do not raise the price.
void Pay(UserData& record) {
  if (HasCoinsForSpin(record)) {
    record.AddItemCount(DataIndex::SeedCoinIdx, -Tuning().roulette_spin_price);
    return;
  }
  // The price is read before the count goes up, since PointPrice depends on that count.
  record.eventData.AddPoint(-PointPrice(record));
  record.eventData.IncreaseRouletteCnt();
}

/// Null when the tuning names no prize of that wheel.
const EventRouletteRow* TakeGift(EventData& event, Wheel wheel) {
  const bool isAd = wheel == Wheel::Ad;
  // The gift is used up even if the lookup below finds no row; Spin then keeps the prize it drew.
  isAd ? event.SetFirstRouletteAds(true) : event.SetFirstRoulette(true);
  const int order =
      isAd ? Tuning().event_roulette_point_ad_reward : Tuning().event_roulette_point_free_reward;
  return Metadata::EventRoulette().GetInfoOrder(static_cast<int>(wheel), order);
}

void GrantTimeWarp(UserData& record, int itemIdx) {
  const ShopRow* warp = Metadata::Shop().GetInfoFromPackageIdx(itemIdx);
  if (warp == nullptr || !record.CurrentStageData) return;
  // Time under the multiplier counts twice. A warp of 60 with 20 left on the multiplier pays for
  // 80; with 100 left, the cap makes it 120.
  const int boosted = std::min(record.MultiplierActivationTime(), warp->ItemValue);
  record.AddGold(record.CurrentStageData->GetOfflineGoldTemp(
      SaturatingAdd(warp->ItemValue, boosted), /*autoMgrCheck=*/false, /*isAllEquip=*/false));
}

}  // namespace

int PointPrice(const UserData& record) {
  return CompoundPrice(Tuning().event_roulette_price_value,
                       Tuning().event_roulette_price_value_add / 100, record.eventData.rouletteCnt);
}

bool HasCoinsForSpin(const UserData& record) {
  return record.GetItemCount(DataIndex::SeedCoinIdx) >= Tuning().roulette_spin_price;
}

bool IsFree(const UserData& record, Wheel wheel) {
  const EventData& event = record.eventData;
  return !(wheel == Wheel::Ad ? event.isFirstRouletteAds() : event.isFirstRoulette());
}

bool CanPay(const UserData& record, Wheel wheel) {
  return wheel == Wheel::Ad || IsFree(record, wheel) || HasCoinsForSpin(record) ||
         record.eventData.point >= PointPrice(record);
}

const EventRouletteRow* Spin(UserData& record, Wheel wheel) {
  if (!CanPay(record, wheel)) return nullptr;
  // Drawn before anything is spent, so an empty wheel costs neither the gift nor a payment.
  const EventRouletteRow* prize = Metadata::EventRoulette().GetReward(static_cast<int>(wheel));
  if (prize == nullptr) return nullptr;

  if (IsFree(record, wheel)) {
    // An ad spin after its gift takes neither branch, so nothing is charged here.
    if (const EventRouletteRow* gift = TakeGift(record.eventData, wheel)) prize = gift;
  } else if (wheel == Wheel::Points) {
    Pay(record);
  }

  if (DataIndex::IsTimeWarp(prize->reward_idx)) {
    GrantTimeWarp(record, prize->reward_idx);
  } else if (!IsChest(*prize)) {
    // A chest index without a row in the chest table also lands here, and is added as a plain
    // item.
    record.AddItemCount(prize->reward_idx, prize->reward_value);
  }
  return prize;
}

bool IsChest(const EventRouletteRow& prize) {
  return DataIndex::IsChest(prize.reward_idx) &&
         Metadata::Chest().GetInfo(prize.reward_idx) != nullptr;
}

}  // namespace cw::Roulette
