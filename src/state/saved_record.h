#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "state/bingo_spin_data.h"
#include "state/card_data.h"
#include "state/event_data.h"
#include "state/package_data.h"
#include "state/saturate.h"
#include "state/shop_data.h"
#include "state/stage/stage_data.h"
#include "state/stage_collection_data.h"
#include "state/stage_race_data.h"
#include "tables/cards/card_info.h"

namespace cw {

struct InventoryData {
  void SetAmount(int amount) { Count = amount; }
  void AddAmount(int amount) { Count = SaturatingAdd(Count, amount); }

  int Count = 0;
};

/// The members of a `UserData` that are stored, in the order of the stored text.
/// Stamps are UTC ticks unless they say otherwise.
struct SavedRecord {
  /// The badge of a card set, with the bonus it was raised for.
  struct RELATED_ALARM {
    float value = 0;
    bool view = false;
  };

  explicit SavedRecord(int gameType);

  std::string CurrentLanguage;
  std::int64_t FirstConnectTime = 0;
  /// The last save.
  std::int64_t LastConnectTime = 0;
  /// Levels are bought in bulk.
  bool IsMaxLevelup = true;
  OrderedMap<int, RELATED_ALARM> related_alarm;
  OrderedMap<int, bool> OtherGameReward;

  /// The most boost seconds held today, and the two rewards for holding enough.
  std::int64_t MultiplierActivationTime_RewardCheck = 0;
  bool MultiplierActivation_Reward_1 = false;
  bool MultiplierActivation_Reward_2 = false;
  /// See `UserData::MultiplierActivationTime`.
  int boostSeconds = 0;

  /// When the boost views and the ticket views are renewed, in local ticks.
  std::int64_t resetBasisDateTime = 0;
  std::int64_t resetBasisDateTimeForSlot = 0;
  bool IsAdsSkipActivated = false;
  bool IsAdsSkipActivated_Event = false;
  /// When the shop's free gems were last taken; 0 for never.
  std::int64_t OfferwallAdsRewardTimer = 0;

  BingoSpinData bingoSpinData;
  OrderedMap<int, std::shared_ptr<CardData>> cards;
  /// In local ticks.
  std::int64_t PossibleDailyRewardTime = 0;
  EventData eventData;
  OrderedMap<int, InventoryData> inventory;

  /// New cards that wait for their showcase. Written, but never loaded.
  std::vector<const CardInfo::Info*> OpenCardList;
  /// The revenue multiplier of the stage last cleared. Written, but never loaded.
  int prevGetAdd = 1;

  std::vector<int> OpenedFactoryIdxes;
  StageCollectionData collectionData;
  StageRaceData raceData;
  /// The `TUTORIAL_FLAG` bits of the finished steps.
  int TutorialFlag = 0;
  int remainAdActivationCount = 0;
  int remainAdTicketBuyCount = 0;
  int GameType;
  int TotalQuestClearCount = 0;
  int DailyRewardCount = 0;
  PackageData packageData;
  ShopData shopData;
  /// Null only until the record is initialised.
  std::shared_ptr<StageData> CurrentStageData;
  /// When the player last left: offline earnings count from here.
  std::int64_t RewardCheckTime;
};

}  // namespace cw
