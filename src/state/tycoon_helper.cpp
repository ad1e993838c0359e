/*
 * Rolls chests and manager cards into reward lists, turns time warps into gold, and holds shared
 * helpers for ads, durations and analytics parameters. A chest roll passes through the chest's own
 * lines first and then fills up with cards from a group, and Merge keeps its result to one line
 * per item. Building a list only reads the records: the owned counts in its lines are those from
 * before any grant, and the caller hands the rewards out. Most calls read the current game's
 * record through Me, while those with a game type read the record of that game.
 */
#include "state/tycoon_helper.h"

#include <algorithm>
#include <cmath>

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/random_range.h"
#include "engine/data/format.h"
#include "engine/host/host.h"
#include "engine/scene/drawable.h"
#include "platform/account/game_center_manager.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/analytics/firebase_helper.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/rewards/gacha_percentage_info.h"

namespace cw {
namespace {

/// The station's manager, who joins the stage's own in an event game.
constexpr int kEventManagerCardIdx = 59011;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// Both ends included.
int Roll(int min, int max) { return RandomRange(min, SaturatingAdd(max, 1)); }

/// Adds to the list's line of the same item, if there is one.
void Merge(RewardList& list, RewardData line) {
  // Only the index is compared. A merged line passes on its amount alone, so its type and owned
  // count are dropped in favour of those of the line already there.
  const auto same = std::ranges::find(list, line.Idx, &RewardData::Idx);
  if (same != list.end()) {
    same->AddAmount(line.Amount);
  } else {
    list.push_back(std::move(line));
  }
}

// Each draw is independent and adds one copy, so repeated picks pile up on one line. A draw that
// yields no positive index adds nothing, and the list may then gain fewer copies than there were
// draws.
void DrawFromGroup(RewardList& list, const UserData& owner, int group, int draws) {
  for (int draw = 0; draw < draws; ++draw) {
    const int idx = Metadata::GachaPercentage().GetItemIdxByTable(group);
    if (idx > 0) Merge(list, {idx, 1, owner.GetItemCount(idx)});
  }
}

/// A chest without a group of its own draws like the quest chest of the owner's stage.
int CardGroupOf(const ChestInfo::Info& chest, const UserData& owner) {
  if (chest.GroupIdx != 0) return chest.GroupIdx;
  // The owner may be without a stage, the stage without a row, and the row without a known chest.
  // Each case ends in group 0.
  const auto* stage = owner.CurrentStageData ? owner.CurrentStageData->stageInfo() : nullptr;
  const auto* questChest =
      stage != nullptr ? Metadata::Chest().GetInfo(stage->QuestRewardChestIdx) : nullptr;
  return questChest != nullptr ? questChest->GroupIdx : 0;
}

void RollChest(RewardList& list, const ChestInfo::Info& chest, const UserData& owner) {
  // This is the chest's total of cards. The lines below use it up and the rest is drawn at the
  // end: with a total of 10, a card line of 3 and a group line of 4, 3 cards are left to draw.
  int cardsLeft = Roll(chest.CardFullMinCount, chest.CardFullMaxCount);
  for (const RandomValue& line : chest.RandomValues) {
    const int amount = Roll(line.Min, line.Max);
    // Currency comes on top of the card total, so it must leave the loop before the subtraction.
    if (line.IsCurrency()) {
      Merge(list, {line.Idx, amount});
      continue;
    }
    // The lines are paid in full even when they exceed the total. The remainder then goes below
    // zero, and the final draw is skipped.
    cardsLeft -= amount;
    if (line.IsCard()) {
      Merge(list, {line.Idx, amount, owner.GetItemCount(line.Idx)});
    } else {
      // For a line that is neither currency nor card, the index names a group to draw from, and
      // the amount is the number of draws.
      DrawFromGroup(list, owner, line.Idx, amount);
    }
  }
  if (cardsLeft > 0) DrawFromGroup(list, owner, CardGroupOf(chest, owner), cardsLeft);
}

/// What the record's stage earns in that time. The seconds for which its boost would still run
/// count twice.
BigInt GoldOfTimeWarpOn(const UserData& record, int seconds) {
  if (!record.CurrentStageData) return 0;
  // The boost adds at most the warp's own length: a warp of 600 seconds counts as 800 with 200
  // boost seconds left, and as 1200 with 5000 left.
  const int boosted = std::min(record.MultiplierActivationTime(), seconds);
  return record.CurrentStageData->GetOfflineGoldTemp(SaturatingAdd(seconds, boosted), false, true);
}

std::vector<int> ManagerCardsOfStage() {
  std::vector<int> cards;
  const auto& stage = Me::Home().CurrentStageData;
  // Without a stage or its row the list stays empty, though an event game still adds its extra
  // card below.
  if (const auto* row = stage ? stage->stageInfo() : nullptr) {
    for (const auto& manager : row->ManagerLevels) cards.push_back(manager.cardIdx);
  }
  if (IsEventGame()) cards.push_back(kEventManagerCardIdx);
  return cards;
}

void AddStageAndSeason(TycoonHelper::Parameters& parameters) {
  parameters.emplace_back(
      "stage", FirebaseHelper::GetStageNumberStringFromStageIndex(Me::Home().CurrentStageIdx()));
  parameters.emplace_back("season", FormatValue(CurrentGameType(), "D3"));
}

}  // namespace

BigInt TycoonHelper::GoldOfTimeWarp(int seconds) { return GoldOfTimeWarpOn(Me::Home(), seconds); }

int TycoonHelper::TradedEventNuts(int eventNuts) {
  // The tuning value is a percentage, and fractions are lost: at 25, 10 nuts come to 2.5 and give
  // 2.
  const float rate = static_cast<float>(Tuning().event_trade_nut) / 100.f;
  return static_cast<int>(std::floor(rate * static_cast<float>(eventNuts)));
}

void TycoonHelper::InitDefineDatas() { Tuning().ReadDefineTable(); }

std::optional<RewardList> TycoonHelper::GetChestGacha(int idx, int gachaCount) {
  return GetChestGacha(idx, gachaCount, CurrentGameType());
}

std::optional<RewardList> TycoonHelper::GetChestGacha(int idx, int gachaCount, int gameType) {
  const ChestInfo::Info* chest = Metadata::Chest().GetInfo(idx);
  if (chest == nullptr) return std::nullopt;
  RewardList list;
  // Every opening is rolled anew, and all of them merge into one list. A count of zero or less
  // gives an empty list, which differs from the nullopt of an unknown chest.
  for (int roll = 0; roll < gachaCount; ++roll) RollChest(list, *chest, Me::GetHomeType(gameType));
  return list;
}

void TycoonHelper::AddRewardListItem(int gameType, RewardList& list, int rewardIdx, int rewardValue,
                                     int rewardType) {
  if (DataIndex::IsChest(rewardIdx)) {
    // For a chest the value is the number of openings. An unknown chest adds nothing, and the
    // reward type is not passed on to the contents.
    const RewardList contents =
        GetChestGacha(rewardIdx, rewardValue, gameType).value_or(RewardList());
    for (const RewardData& line : contents) Merge(list, line);
  } else if (DataIndex::IsTimeWarp(rewardIdx)) {
    // The value is seconds here, while the line's amount is gold. The line is appended without
    // merging, so two warps stay two lines.
    list.emplace_back(rewardIdx, GoldOfTimeWarpOn(Me::GetHomeType(gameType), rewardValue));
  } else {
    Merge(list,
          {rewardIdx, rewardValue, Me::GetHomeType(gameType).GetItemCount(rewardIdx), rewardType});
  }
}

void TycoonHelper::AddRewardListItem_BoxItem(RewardList& list, int rewardType, int rewardIdx,
                                             int rewardValue) {
  // A chest or time warp stays a plain line with its own index and value, neither opened nor
  // converted. The owned count comes from the current game's record.
  Merge(list, {rewardIdx, rewardValue, Me::Home().GetItemCount(rewardIdx), rewardType});
}

RewardList TycoonHelper::GetStageManagerCard(int count) {
  RewardList list;
  std::vector<int> candidates = ManagerCardsOfStage();
  // Each pass takes one card out of the pool and gives it at least one copy. The last card takes
  // all that is left, so the shares add up to the count: 10 copies over three cards may fall as 4,
  // 5 and 1. If the first card rolls all 10, the others get no line.
  while (count > 0 && !candidates.empty()) {
    const int idx = candidates[RandomRange(0, static_cast<int>(candidates.size()))];
    // Erasing by value removes repeated entries of the card too, so it can't be given a second
    // line.
    std::erase(candidates, idx);
    const int share = candidates.empty() ? count : Roll(1, count);
    list.emplace_back(idx, share, Me::Home().GetItemCount(idx));
    count -= share;
  }
  return list;
}

void TycoonHelper::StartShineObject(Drawable* renderer) {
  if (renderer != nullptr) renderer->SetShining(true);
}

void TycoonHelper::StopShineObject(Drawable* renderer) {
  if (renderer != nullptr) renderer->SetShining(false);
}

void TycoonHelper::PlayInterstitialAds() {
  if (Ports::MainScreen().InterstitialAdsCool() > 0) return;
  GameAdManager& ads = GameAdManager::Instance();
  // The entry is reported before the ad skip is tested, so players without ads are counted as
  // well.
  ads.ReportCustomEvent(GameAdManager::EVENT_ID_InterstitialEntryAdScenario);
  if (Me::Home().IsAdsSkipActive()) return;
  ads.ShowInterstitial();
  // The cooldown starts only after a show call. A skipped ad leaves it as it was.
  Ports::MainScreen().SetInterstitialAdsCool(Tuning().interstitial_cooltime);
}

void TycoonHelper::PlayRewardAds() {
  if (!Host::Current().IsDevelopment()) return;
  Me::Home().AddItemCount(DataIndex::AdCoinIdx, 1);
  Ports::MainScreen().FlyAdCoin();
}

// Each part is the rest after the larger units: 93784 seconds are 1 day, 2 hours, 3 minutes and 4
// seconds. For the minutes, 93784 % 3600 leaves 184, and 184 / 60 gives 3.
void TycoonHelper::SecTimeToDHMS(std::int64_t secTime, int& day, int& hour, int& minute, int& sec) {
  SecTimeToDH(secTime, day, hour);
  minute = Saturate(secTime) % kSecondsPerHour / kSecondsPerMinute;
  sec = Saturate(secTime) % kSecondsPerMinute;
}

void TycoonHelper::SecTimeToDH(std::int64_t secTime, int& day, int& hour) {
  day = Saturate(secTime) / kSecondsPerDay;
  hour = Saturate(secTime) % kSecondsPerDay / kSecondsPerHour;
}

TycoonHelper::Parameters TycoonHelper::GetInappParam(std::string_view type, int idx,
                                                     std::string_view spot) {
  Parameters parameters{{"type", type}, {"idx", std::to_string(idx)}};
  AddStageAndSeason(parameters);
  const GameCenterManager& account = GameCenterManager::Instance();
  if (account.IsValidateID()) parameters.emplace_back("userid", account.UserId());
  if (!spot.empty()) parameters.emplace_back("spot", spot);
  return parameters;
}

TycoonHelper::Parameters TycoonHelper::GetSpendParam(int quantity, std::string_view ref, bool gem,
                                                     std::string_view spot) {
  Parameters parameters;
  AddStageAndSeason(parameters);
  if (gem) {
    // Free gems are counted as spent first: a spend of 50 with 30 free gems reports 30 free and 20
    // paid. The split reads the present balance, so the parameters must be built before the gems
    // are taken.
    const int free = std::min(Me::Home().GetOnlyFreeCash(), quantity);
    parameters.emplace_back("quantity_free", std::to_string(free));
    parameters.emplace_back("quantity_iap", std::to_string(quantity - free));
  } else {
    parameters.emplace_back("quantity", std::to_string(quantity));
  }
  if (!ref.empty()) parameters.emplace_back("ref", ref);
  if (!spot.empty()) parameters.emplace_back("spot", spot);
  return parameters;
}

}  // namespace cw
