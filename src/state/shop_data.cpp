/*
 * Runs a record's shop: it times the free slots, draws the card offers, and turns a shop row into
 * a payment and a reward. A purchase takes one of three paths: the store for real money, `Pay` for
 * items the player holds, or `PayWithVideo` for slots that cost time. Slot timers are absolute UTC
 * ticks and an entry of 0 means free, while the card offer runs on local ticks. Payment comes
 * before the reward on each path, and a callback may run before the buying method returns.
 */
#include "state/shop_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_type.h"
#include "core/simple_ratio_selector.h"
#include "engine/base/log.h"
#include "engine/data/date_time.h"
#include "engine/data/truncate.h"
#include "engine/host/host.h"
#include "platform/ads/game_ad_manager.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

/// The free chest that the premium pass lets the player open several times in a row.
constexpr int kPassChestIdx = 90001;

using Timers = std::vector<std::int64_t>;

/// Lengthens the list for a new slot, which is free at once.
std::int64_t FreeAt(Timers& timers, int index) {
  // A negative index stands for a slot without a timer. Its 0 lies in the past, so the slot is
  // free at any time, and `StartTimer` leaves it alone to match.
  if (index < 0) return 0;
  if (index >= std::ssize(timers)) timers.resize(index + 2);
  return timers[index];
}

int SecondsUntilFree(Timers& timers, int index) {
  // A slot that came free earlier gives a negative difference, which is raised to 0.
  return std::max(GameTime::WholeSeconds(FreeAt(timers, index) - GameTime::UtcTicks()), 0);
}

/// The slot was tested first, and so it is in the list unless a load came in between.
void StartTimer(Timers& timers, const ShopInfo::Info& row) {
  if (row.Time_idx < 0) return;
  // The list never shrinks here, so the other slots keep their stamps. With an empty list and a
  // `Time_idx` of 2 it gets three entries, and slots 0 and 1 hold 0, which means free.
  timers.resize(std::max<std::size_t>(timers.size(), row.Time_idx + 1));
  timers[row.Time_idx] = GameTime::UtcTicks() + row.PriceValue * kTicksPerSecond;
}

void Complete(const PurchaseCallback& done, PurchaseResult result) {
  if (done) done(result);
}

/// The dim goes up first, because the store may answer, and lift it, within the call.
void BuyBehindDim(const ShopInfo::Info& row, PurchaseCallback done) {
  Ports::MainScreen().SetLoadingDim(true);
  Ports::Store().BuyProduct(row, std::move(done));
}

}  // namespace

// The refresh stamp is the present moment, so a new shop is due for its first draw at once.
ShopData::ShopData(int gameType)
    : RefreshRandCardTick(GameTime::LocalTicks()), gameType(gameType) {}

bool ShopData::IsPossibleOpenFreeChest(int index) {
  return GameTime::UtcTicks() >= FreeAt(PossibleOpenFreeChestTicks, index);
}

bool ShopData::IsPossibleGetTimewarp(int index) {
  return GameTime::UtcTicks() >= FreeAt(PossibleTimewarpTicks, index);
}

int ShopData::GetRemainingOpenFreeChestSec(int index) {
  return SecondsUntilFree(PossibleOpenFreeChestTicks, index);
}

int ShopData::GetRemainingFreeTimewarpSec(int index) {
  return SecondsUntilFree(PossibleTimewarpTicks, index);
}

int ShopData::GetRemainingResetRandomCardSec() const {
  // This stamp is in local ticks, unlike the slot timers. Measured against UTC, the wait would be
  // wrong by the time zone's offset.
  return std::max(GameTime::WholeSeconds(RefreshRandCardTick - GameTime::LocalTicks()), 0);
}

int ShopData::RemainingRefreshChestSec() const {
  return PossibleRefreshCard() ? 0 : GetRemainingResetRandomCardSec();
}

// One empty slot is enough to make the offer due, whatever the time. A new shop has three, and if
// no card can be drawn the slots stay empty and the offer stays due.
bool ShopData::PossibleRefreshCard() const {
  return RefreshCardFlag || GameTime::LocalTicks() >= RefreshRandCardTick ||
         !std::ranges::all_of(randCardList, &RandCardData::IsExist);
}

bool ShopData::IsExistRandCard() const {
  return std::ranges::any_of(randCardList, &RandCardData::IsExist);
}

void ShopData::RefreshRandCards() {
  if (!PossibleRefreshCard()) return;
  RefreshCardFlag = false;

  Util::SimpleRatioSelector<int> pool;
  for (const auto& [idx, card] : Me::GetHomeType(gameType).cards) {
    const CardInfo::Info* row = card->cardInfo();
    // A card without a price could not be paid for in `BuyRandCard`, so it stays out of the pool.
    // The others weigh the same.
    if (row != nullptr && row->PriceType != -1) pool.AddItem(idx, 1);
  }
  for (RandCardData& offer : randCardList) {
    // The whole offer is replaced, which also sets `AddedCardPrice` back to 0. An empty pool
    // leaves the slot at -1.
    offer = {.CardIdx = pool.RemainingCount() > 0 ? pool.SelectRandom({}, true) : -1};
  }
  RefreshRandCardTick = GameTime::LocalTicks() + Tuning().shop_card_refresh * kTicksPerSecond;
}

bool ShopData::BuyRandCard(int slot) {
  if (slot < 0 || slot >= kRandCardCount) return false;
  RandCardData& offer = randCardList[slot];
  // The price is read before the sale, because the rise below is reckoned from what was paid and
  // not from the raised price.
  const int price = offer.PriceValue();
  if (offer.cardInfo() == nullptr || !Pay(offer.PriceType(), price)) return false;

  Me::GetHomeType(gameType).AddItemCount(offer.CardIdx, 1);
  // The rise compounds, since the price paid already holds the earlier rises. With a base of 100
  // and a rate of 0.5, the first purchase adds 50 and the next costs 150; that one adds 75, so the
  // third costs 225.
  const float rise = std::floor(Tuning().shop_card_price_add * static_cast<float>(price));
  offer.AddedCardPrice = SaturatingAdd(offer.AddedCardPrice, Truncate(rise));
  return true;
}

int ShopData::GetPriceInRandCard(int cardIdx) const {
  const auto offer = std::ranges::find(randCardList, cardIdx, &RandCardData::CardIdx);
  // A card that is not on offer is quoted through a temporary offer without rises, which gives its
  // base price, or 0 if the card has no row.
  return offer != randCardList.end() ? offer->PriceValue() : RandCardData{cardIdx}.PriceValue();
}

bool ShopData::Pay(int itemIdx, int price) {
  UserData& record = Me::GetHomeType(gameType);
  // Holding exactly the price is enough: 50 pays for 50. Nothing is taken on failure, and the
  // toast is shown here, so callers need not show their own.
  if (record.GetItemCount(itemIdx) < price) {
    Ports::MainScreen().ShowToast("toast_money_lack");
    return false;
  }
  record.AddItemCount(itemIdx, -price);
  return true;
}

void ShopData::PayWithVideo(std::function<void(ShopData&)> grant, PurchaseCallback done) {
  // The record is looked up again: it may have been loaded anew while the video ran.
  const Action onWatched = [type = gameType, grant = std::move(grant), done] {
    grant(Me::GetHomeType(type).shopData);
    Complete(done, PurchaseResult::Success);
  };
  // For a player without ads the grant and `done` both run inside this call, so callers must not
  // count on `done` coming later.
  if (Me::GetHomeType(gameType).IsAdsSkipActive()) {
    onWatched();
  } else {
    GameAdManager::Instance().ShowVideo(onWatched,
                                        [done] { Complete(done, PurchaseResult::Failed); });
  }
}

void ShopData::BuyCurrency(const ShopInfo::Info* row, PurchaseCallback done) {
  if (row == nullptr) return;
  if (row->IsInapp()) {
    // The dim goes up before the store is called, as in `BuyBehindDim`, but a development host
    // goes without it.
    if (!Host::Current().IsDevelopment()) Ports::MainScreen().SetLoadingDim(true);
    Ports::Store().BuyProduct(*row, std::move(done));
  } else if (Pay(row->PriceIdx, row->PriceValue)) {
    Me::GetHomeType(gameType).AddItemCount(row->ItemIdx, row->ItemValue);
    Complete(done, PurchaseResult::Success);
  } else {
    Complete(done, PurchaseResult::Failed);
  }
}

void ShopData::BuyTimeReward(const ShopInfo::Info* row, PurchaseCallback done) {
  // Without a main screen nothing happens at all: no price is taken and no video starts.
  if (row == nullptr || !Ports::HasMainScreen()) return;
  if (!row->IsTimePriceType()) {
    if (Pay(row->PriceIdx, row->PriceValue)) Complete(done, PurchaseResult::Success);
  } else if (IsPossibleGetTimewarp(row->Time_idx)) {
    // The timer is started in the shop handed to the lambda, not in `this`. The row is held by
    // pointer and must still exist when the video ends.
    PayWithVideo([row](ShopData& shop) { StartTimer(shop.PossibleTimewarpTicks, *row); },
                 std::move(done));
  }
}

bool ShopData::BuyChest(const ShopInfo::Info* row, PurchaseCallback done) {
  // The chest is looked up before any payment, so a row that names an unknown chest costs the
  // player nothing.
  if (row == nullptr || Metadata::Chest().GetInfo(row->ItemIdx) == nullptr) return false;
  if (row->IsInapp()) {
    Ports::Store().BuyProduct(*row, std::move(done));
    return true;
  }
  if (row->IsTimePriceType()) return TakeFreeChest(*row, std::move(done));
  if (!Pay(row->PriceIdx, row->PriceValue)) return false;
  OpenChestReward(*row);
  Complete(done, PurchaseResult::Success);
  return true;
}

bool ShopData::TakeFreeChest(const ShopInfo::Info& row, PurchaseCallback done) {
  // The gift skips both the timer test and the video, and starts no timer. It stays on offer until
  // the tutorial flag is set, which is not done here.
  const bool isTutorialGift =
      row.TutorialAvailable == 0 &&
      !Me::GetHomeType(gameType).ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
  if (isTutorialGift) {
    OpenChestReward(row);
    Complete(done, PurchaseResult::Success);
    return true;
  }
  if (!IsPossibleOpenFreeChest(row.Time_idx)) return false;
  PayWithVideo([&row](ShopData& shop) { shop.OpenFreeChest(row); }, std::move(done));
  return true;
}

void ShopData::OpenFreeChest(const ShopInfo::Info& row) {
  // The order of the tests matters: `setPremiumChestOpenCnt` is called only for the pass chest of
  // an event record. When it returns true the slot's timer is not started, so the chest can be
  // opened again at once.
  const bool isPassExtra = gameType != kMainGameType && row.ItemIdx == kPassChestIdx &&
                           Me::GetHomeType(gameType).eventData.setPremiumChestOpenCnt();
  if (!isPassExtra) StartTimer(PossibleOpenFreeChestTicks, row);
  Ports::MainScreen().UpdateShopAds(true);
  OpenChestReward(row);
}

void ShopData::OpenChestReward(int chestIdx, int count, Action onClose) {
  const auto rewards = TycoonHelper::GetChestGacha(chestIdx, count);
  if (!rewards) return;
  const ChestInfo::Info& chest = *Metadata::Chest().GetInfo(chestIdx);
  // The request gets its own copy of the lines, so the same draw is both shown and granted below.
  Ports::MainScreen().PresentRewards({.rewards = *rewards,
                                      .adDouble = chest.Ad_double,
                                      .onClose = std::move(onClose),
                                      .backImg = chest.BackImg,
                                      .frontImg = chest.FrontImg,
                                      .coverImg = chest.CoverImg});
  Me::Home().Grant(*rewards);
}

void ShopData::BuyAdsSkip(const ShopInfo::Info* row, PurchaseCallback done) {
  if (row == nullptr) {
    Complete(done, PurchaseResult::Failed);
    LogInfo("Ads Skip Test: shopInfo is null");
  } else if (row->IsInapp()) {
    LogInfo("Ads Skip Test: shopInfo is inApp");
    BuyBehindDim(*row, std::move(done));
  }
}

bool ShopData::BuyPackage(const ShopInfo::Info* row, const PackageInfo::Info* /*package*/,
                          PurchaseCallback done) {
  if (row == nullptr || !row->IsInapp()) return false;
  BuyBehindDim(*row, std::move(done));
  return true;
}

}  // namespace cw
