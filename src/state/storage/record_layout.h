#pragma once

#include <concepts>
#include <type_traits>

#include "engine/data/json.h"
#include "state/saved_record.h"

/// The members of the stored text, listed once for both reading and writing. Saves depend on these
/// names, misspellings included.
///
/// `io(name, field)` is a plain member, and `io.Count` one that is never negative. `io.Derived` is
/// written but not read. With `kOmitDefault` a member is left out while it is zero, false or empty.
namespace cw::layout {

inline constexpr bool kOmitDefault = true;

/// `T` or `const T`: the writer sees the one, and the reader the other.
template <class Part, class T>
concept Is = std::same_as<std::remove_const_t<Part>, T>;

void Members(auto& io, Is<InventoryData> auto& item) { io("Count", item.Count); }

void Members(auto& io, Is<SavedRecord::RELATED_ALARM> auto& alarm) {
  io("value", alarm.value);
  io("view", alarm.view);
}

void Members(auto& io, Is<BingoSpinData> auto& bingo) {
  io("bingoTuto", bingo.bingoTuto);
  io("FixedBingoSpinBoard", bingo.FixedBingoSpinBoard);
}

void Members(auto& io, Is<CardData> auto& card) {
  io("Idx", card.Idx);
  io("Level", card.Level);
  io("FactoryLayer", card.FactoryLayer);
  io("IsNew", card.IsNew);
  io.Derived("_gameType", card.gameType);
}

void Members(auto& io, Is<EventData> auto& event) {
  io("eventDate", event.eventDate);
  io.Count("pointLevel", event.pointLevel, kOmitDefault);
  io("strPointBox", event.pointBox, kOmitDefault);
  io("strPoint", event.point, kOmitDefault);
  io("manager", event.manager, kOmitDefault);
  io("isCloseExChange", event.isCloseExChange, kOmitDefault);
  io("_isFirstRoulette", event.firstRouletteUsed);
  io("_isFirstRouletteAds", event.firstRouletteAdsUsed);
  io("strPointPassValue", event.pointPassValue);
  io.Count("pointRewardCnt", event.pointRewardCnt, kOmitDefault);
  io.Count("pointRewardPreCnt", event.pointRewardPreCnt, kOmitDefault);
  io("isPremium", event.isPremium);
  io("isPremium_B", event.isPremium_B);
  io.Count("premiumChestOpenCnt", event.premiumChestOpenCnt);
  io.Count("rouletteCnt", event.rouletteCnt, kOmitDefault);
  io("investLevel", event.investLevel, kOmitDefault);
  io.Count("EmployCnt", event.EmployCnt, kOmitDefault);
  io("EmployCoolStartSec", event.EmployCoolStartSec, kOmitDefault);
  io("EmployCoolTimeSec", event.EmployCoolTimeSec, kOmitDefault);
  io("EmployState", event.EmployState, kOmitDefault);
}

void Members(auto& io, Is<StageCollectionData::Entry> auto& cake) {
  io("gem", cake.gem);
  io("view", cake.view);
}

void Members(auto& io, Is<StageCollectionData> auto& collection) {
  io("collectionGroupReward", collection.collectionGroupReward);
  io("collection", collection.collection);
}

void Members(auto& io, Is<StageRaceData> auto& race) {
  io("startTime", race.startTime);
  io("raceStartStage", race.raceStartStage);
  io.Count("racePoint", race.racePoint);
  io.Count("pointRewardCnt", race.pointRewardCnt, kOmitDefault);
}

void Members(auto& io, Is<PackageSaveInfo> auto& package) {
  io("isActivated", package.isActivated);
  io("isAlreadyBought", package.isAlreadyBought);
  io("packageIndex", package.packageIndex);
  io("packageRemainTime", package.packageRemainTime);
}

void Members(auto& io, Is<PackageData> auto& offers) {
  io("packages", offers.packages);
  io("packageBuy", offers.packageBuy);
  io("isBMUser", offers.isBMUser);
  io.Count("packResetCount", offers.packResetCount);
  io.Derived("PackageBuyDictionaryCount", offers.PackageBuyDictionaryCount());
  io("CurPackageIdx", offers.CurPackageIdx);
  io("CurPackageBought", offers.CurPackageBought);
  io("CurPackageView", offers.CurPackageView);
  io("PackageStartUnixTime", offers.PackageStartUnixTime);
}

void Members(auto& io, Is<RandCardData> auto& offer) {
  io("CardIdx", offer.CardIdx);
  io.Count("AddedCardPrice", offer.AddedCardPrice);
}

void Members(auto& io, Is<ShopData> auto& shop) {
  io("isResetAvailable", shop.isResetAvailable);
  io("randCardList", shop.randCardList);
  io("cardUpgradeLack", shop.cardUpgradeLack);
  io("PossibleOpenFreeChestTicks", shop.PossibleOpenFreeChestTicks);
  io("PossibleTimewarpTicks", shop.PossibleTimewarpTicks);
  io("PossibleOpenFreeChestTick", shop.PossibleOpenFreeChestTick);
  io("RefreshRandCardTick", shop.RefreshRandCardTick);
  io.Derived("_gameType", shop.gameType);
}

void Members(auto& io, Is<QuestData> auto& quest) {
  io("Order", quest.Order);
  io("strCurCount", quest.CurCount);
  io("isAcceptQuest", quest.isAcceptQuest);
  io("isCleared", quest.isCleared);
  io.Derived("_gameType", quest.gameType);
}

void Members(auto& io, Is<FactoryData> auto& line) {
  io("SlotOpens", line.SlotOpens);
  io("Layer", line.Layer);
  io("Idx", line.Idx);
  io("Level", line.Level);
  io("ManagerIdx", line.ManagerIdx);
  io("IsOpened", line.IsOpened);
  io.Derived("_gameType", line.gameType);
}

void Members(auto& io, Is<StageData> auto& stage) {
  io("quests", stage.quests);
  io("isClearedQuests", stage.isClearedQuests);
  io("timeAttack_StartTime", stage.timeAttack_StartTime);
  io("timeAttack_TimeOver", stage.timeAttack_TimeOver);
  io("timeAttack_Data", stage.timeAttack_Data);
  io("FactoryDatas", stage.FactoryDatas);
  io.Count("QuestClearCount", stage.QuestClearCount);
  io("IsStageStart", stage.IsStageStart);
  io("strGold", stage.gold);
  io("Idx", stage.Idx);
  io("CreateFactoryLevel", stage.CreateFactoryLevel);
  io("CreateManagerIdx", stage.CreateManagerIdx);
  io.Derived("_gameType", stage.gameType);
}

void Members(auto& io, Is<SavedRecord> auto& record) {
  io("CurrentLanguage", record.CurrentLanguage);
  io.Derived("mainFont", nullptr);
  io("FirstConnectTime", record.FirstConnectTime);
  io("LastConnectTime", record.LastConnectTime);
  io("IsMaxLevelup", record.IsMaxLevelup);
  io("related_alarm", record.related_alarm);
  io("OtherGameReward", record.OtherGameReward);
  io("MultiplierActivationTime_RewardCheck", record.MultiplierActivationTime_RewardCheck);
  io("MultiplierActivation_Reward_1", record.MultiplierActivation_Reward_1);
  io("MultiplierActivation_Reward_2", record.MultiplierActivation_Reward_2);
  io.CountAsText("_strMultiplierActivationTime", record.boostSeconds);
  io("resetBasisDateTime", record.resetBasisDateTime);
  io("resetBasisDateTimeForSlot", record.resetBasisDateTimeForSlot);
  io("IsAdsSkipActivated", record.IsAdsSkipActivated);
  io("IsAdsSkipActivated_Event", record.IsAdsSkipActivated_Event);
  io("OfferwallAdsRewardTimer", record.OfferwallAdsRewardTimer);
  io("bingoSpinData", record.bingoSpinData);
  io("cards", record.cards);
  io("PossibleDailyRewardTime", record.PossibleDailyRewardTime);
  io("EventData", record.eventData);
  io("inventory", record.inventory);
  io.Derived("OpenCardList", Json::Array());
  io.Derived("prevGetAdd", record.prevGetAdd);
  io("OpenedFactoryIdxes", record.OpenedFactoryIdxes);
  io("collectionData", record.collectionData);
  io("raceData", record.raceData);
  io("TutorialFlag", record.TutorialFlag);
  io.Count("remainAdActivationCount", record.remainAdActivationCount);
  io.Count("remainAdTicketBuyCount", record.remainAdTicketBuyCount);
  io.Derived("GameType", record.GameType);
  io.Count("TotalQuestClearCount", record.TotalQuestClearCount);
  io.Count("DailyRewardCount", record.DailyRewardCount);
  io("packageData", record.packageData);
  io("ShopData", record.shopData);
  io("CurrentStageData", record.CurrentStageData);
  io("RewardCheckTime", record.RewardCheckTime);
}

}  // namespace cw::layout
